/*
 * Shows the options in a list inside a blocker that fills the canvas; the dropdown counts as open
 * for as long as it holds that blocker. Choosing an item, clicking the blocker and Escape all lead
 * to Close.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/dismisser.h"
#include "engine/ui/pointer_events.h"

namespace kastrell {

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  if (value != before) OnValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // The lower bound comes last: with no options, the upper one is -1 and the value must still
  // become 0.
  value = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
  if (caption) caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::Open() {
  const Canvas* canvas = Owner().GetInParents<Canvas>();
  if (IsOpen() || !canvas) return;
  blocker = AddElement(canvas->Owner(), "Dropdown Blocker", Anchor::Fill);
  blocker->Add<Image>(Color::clear);
  blocker->Add<PointerEvents>().OnClicked.Subscribe(*this, &Dropdown::Close);
  blocker->Add<Dismisser>().close = [this] { Close(); };

  list = RectOf(AddElement(*blocker, "Dropdown List"));
  Object& items = buildList(list->Owner());
  for (int index = 0; index < std::ssize(options); ++index) {
    buildItem(items, options[index], index == value).OnClick.Subscribe(*this, [this, index] {
      // Closed first, so listeners to the change find the dropdown already shut.
      Close();
      SetValue(index);
    });
  }
  PlaceList();
}

void Dropdown::Close() {
  // Emptied before the blocker is deactivated, so a nested or repeated Close does nothing.
  if (const auto closing = std::exchange(blocker, nullptr)) {
    closing->SetActive(false);
    closing->Destroy();
  }
}

void Dropdown::AfterUpdate() {
  // `options` can be changed from outside at any time, so the index and caption are brought back
  // in line here.
  SetValueWithoutNotify(value);
  if (IsOpen()) PlaceList();
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  Close();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Open();
}

void Dropdown::PlaceList() {
  constexpr float gap = 4;
  const UiRect& own = RectOf(*this);
  list->size.x = own.LaidOutSize().x;
  // Lifts the limit of the last placement, so that the layout measures the list's full height.
  list->maxSize.y = std::numeric_limits<float>::max();
  list->ForceLayout();

  const Rect& box = own.ScreenRect();
  const float scale = list->PixelsPerUnit();
  // One gap parts the list from the box, the other from the screen's edge.
  const float below = box.min.y / scale - 2 * gap;
  const float above = (RectOf(*blocker).ScreenRect().max.y - box.max.y) / scale - 2 * gap;
  // A list 200 high with 142 below and 300 above opens upwards; with only 100 above it opens down,
  // limited to 142.
  const bool opensDown = list->LaidOutSize().y <= below || below >= above;
  list->maxSize.y = opensDown ? below : above;
  list->anchor = opensDown ? Anchor::TopLeft : Anchor::BottomLeft;
  list->SetScreenPosition(
      {box.min.x, opensDown ? box.min.y - gap * scale : box.max.y + gap * scale});
}

}  // namespace kastrell
