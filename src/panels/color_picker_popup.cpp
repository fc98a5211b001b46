/*
 * Opens the colour picker as a pop-up, one at a time, and passes its edits and its outcome to the
 * caller's callbacks. If the canvas is to stay in view, the mean screen position of the selected
 * parts decides the corner.
 */
#include "panels/color_picker_popup.h"

#include <numeric>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/popup.h"
#include "engine/ui/ui_rect.h"
#include "model/selection_manager.h"
#include "model/tags.h"

namespace kastrell {
namespace {

/// Where the camera shows each part of the unit, a group's members included.
void CollectScreenCentres(SelectableUnit& unit, const Camera& camera, std::vector<float>& xs) {
  if (const Renderer* renderer = unit.GetRenderer()) {
    xs.push_back(camera.WorldToScreen(Vec3(renderer->WorldBounds().Center(), 0)).x);
  }
  for (const auto& member : unit.GetGroupedUnits()) {
    if (member) CollectScreenCentres(*member, camera, xs);
  }
}

/// The lower corner on the other side from the selection, so that the colour can be seen on it.
Anchor CornerAwayFromSelection(Object& canvas) {
  std::vector<float> xs;
  if (const Camera* camera = Camera::Main()) {
    for (const auto& unit : SelectionManager::Instance().SelectedUnits.ToList()) {
      if (unit) CollectScreenCentres(*unit, *camera, xs);
    }
  }
  const float middle = RectOf(canvas).ScreenRect().Center().x;
  // With the middle at 500, parts at 100, 200 and 900 average 400, so the pop-up goes to the
  // right. The check for an empty list comes first, as it keeps the division from being by zero.
  const bool isOnTheRight =
      !xs.empty() && std::reduce(xs.begin(), xs.end()) / static_cast<float>(xs.size()) > middle;
  return isOnTheRight ? Anchor::BottomLeft : Anchor::BottomRight;
}

}  // namespace

bool OpenColorPicker(const Template& colorPickerTemplate, ColorRequest request) {
  // The scene is searched for the tag, so no flag has to be reset when a picker closes.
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
    const Anchor corner = CornerAwayFromSelection(*canvas);
    // A left corner shifts the panel 16 to the right and a right corner 16 to the left, which
    // keeps the margin inside the canvas.
    const float side = corner.pivot.x == 0 ? 1.f : -1.f;
    RectOf(*root.Children().front()).Place(corner, {side * 16, 16});
  }
  popup->Open();

  // A request may leave either callback out, and calling an empty std::function throws, hence the
  // checks in both lambdas.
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
