#include "panels/color_picker_popup.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/popup.h"
#include "engine/ui/ui_rect.h"
#include "model/tags.h"

namespace kastrell {

bool OpenColorPicker(const Template& colorPickerTemplate, ColorRequest request) {
  if (World::FindWithTag(Tags::colorPicker)) {
    if (request.logsRefusal) Log::Info("Color picker already on canvas!");
    return false;
  }
  Object* canvas = World::Find("Canvas");
  if (!colorPickerTemplate || !canvas) return false;

  Object& root = colorPickerTemplate.Instantiate(canvas);
  const Ref<Popup> popup = root.Get<Popup>();
  const Ref<ColorPicker> picker = root.GetAllInTree<ColorPicker>().at(0);
  if (request.showsCanvas) {
    popup->backgroundColor = Color::clear;
    RectOf(*root.Children().front()).Place(Anchor::BottomRight, {-16, 16});
  }
  popup->Open();

  const auto onChanged = [changed = std::move(request.onChanged)](Color color) {
    if (changed) changed(color);
  };
  const auto onChosen = [chosen = std::move(request.onChosen), popup, picker](Color color) {
    if (chosen) chosen(color, picker->WasCancelled());
    popup->Close();
  };
  picker->Create(request.initial, request.title, onChanged, onChosen, true);
  return true;
}

}  // namespace kastrell
