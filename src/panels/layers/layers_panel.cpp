/*
 * Keeps an ordered list of records and lends a small pool of row objects to those in view. Adding
 * appends, while removing only marks a record; Tidy later drops the marked ones and renumbers, so
 * adding, sorting, moving and showing rows each call it first. Once a frame AfterUpdate ends a
 * pointer hold, carries out a pending scroll, hands out rows and refreshes their colours, in that
 * order. Restack makes a record's layerPlacementOrder its index in `rows` and copies it to the
 * renderer's sorting order.
 */
#include "panels/layers/layers_panel.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "model/layer_manager.h"
#include "model/part_functions.h"
#include "model/selection_manager.h"
#include "model/settings_manager.h"
#include "model/theme_manager.h"
#include "panels/layers/layer_row.h"

namespace kastrell {
namespace {

constexpr float edgeScrollSpeed = 480;  // Canvas units a second.

template <class T>
T* Piece(const Object& row, std::string_view name) {
  const Object* piece = row.FindDescendant(name);
  return piece ? piece->Get<T>() : nullptr;
}

Renderer* RendererOf(const LayerObject& record) {
  return record.unit ? record.unit->GetRenderer() : nullptr;
}

/// Only a record with a row: the others show nothing.
void ShowSelection(const LayerObject& record) {
  const auto& row = *record.layerSlotTransform->Get<LayerRow>();
  SelectionManager::Instance().IsSelected(record.unit) ? row.HighlightLayer()
                                                       : row.UnHighLightLayer();
}

}  // namespace

void LayersPanel::AddLayerSlot(const std::shared_ptr<LayerObject>& layerObject) {
  // With five records of which one is marked as leaving, the count is 4 but push_back would land
  // at index 5. Tidying first makes both 4.
  Tidy();
  layerObject->layerPlacementOrder = GetCountOfLayerSlots();
  rows.push_back(layerObject);
  rowOfUnit[layerObject->unit] = layerObject.get();
  // Shown at once when it lands in view, as the others are shown by the next frame.
  if (layerObject->layerPlacementOrder < endOfView) Bind(SpareRow(), layerObject);
}

void LayersPanel::RemoveLayerSlot(LayerObject& layerObjectToRemove) {
  // Stops a repeated removal, which after a tidy would mark a record no longer in `rows` and make
  // the count too small.
  if (!rowOfUnit.erase(layerObjectToRemove.unit)) return;
  // Not recycled: the row may be held by a drag that must end with it.
  if (layerObjectToRemove.layerSlotTransform) layerObjectToRemove.layerSlotTransform->DestroyNow();
  // The raw pointer stays valid because `rows` shares ownership of the record until Tidy has run.
  leaving.insert(&layerObjectToRemove);
}

void LayersPanel::ResetAllLayerSlotPositions() {
  Tidy();
  // Stable, so records of equal order keep their present sequence. Those without a renderer
  // compare by a default DrawOrder.
  std::ranges::stable_sort(rows, {}, [](const auto& record) {
    const Renderer* renderer = RendererOf(*record);
    return renderer ? renderer->Order() : DrawOrder();
  });
  Restack();
}

int LayersPanel::SlotOf(const Object& row) const {
  // Rows hang below the top edge, so y is negative: at a height of 60, y = -130 gives 2.17 and
  // slot 2, while y = -155 gives 2.58 and slot 3. The result may lie outside the list; MoveTo
  // clamps it.
  return static_cast<int>(std::lround(-row.Get<UiRect>()->position.y / RowHeight()));
}

void LayersPanel::OnLayerSlotMoved(const Object& row) {
  MoveTo(row.Get<LayerRow>()->Record(), SlotOf(row));
}

void LayersPanel::OnLayerClicked(const LayerObject& record) {
  if (PartFunctions::Instance().IsUIopen() || !record.unit) return;
  SelectionManager::Instance().DeselectAll();
  SelectionManager::Instance().Select(record.unit->Outermost());
  unitToScrollTo = nullptr;  // The row must stay under the pointer.
}

void LayersPanel::HoldPointer() {
  // Or-ed, so that a second call during one hold, which finds box selection already off, does not
  // forget to turn it back on. If it was off before the hold, nothing is noted and it stays off.
  isHoldingPointer |= std::exchange(SelectionManager::Instance().DoSelectionBox, false);
}

void LayersPanel::ScrollTowards(Vec2 pointer) {
  const Rect& view = RectOf(*scrollPane).ScreenRect();
  // A pointer below the view raises the offset and so moves down the list; one above it lowers the
  // offset. At 0.02 seconds a frame the step is 480 * 0.02 = 9.6 units.
  const float direction = pointer.y < view.min.y ? 1.f : pointer.y > view.max.y ? -1.f : 0.f;
  scrollPane->SetOffset(scrollPane->Offset() + direction * edgeScrollSpeed * FrameTime::Delta());
}

void LayersPanel::RebuildRows() {
  // ShowRowsInView binds only records that have no row, so the links are cleared along with the
  // rows.
  for (const auto& record : rows) record->layerSlotTransform = nullptr;
  // Walks a copy, because destroying a row may change the list of children.
  for (Object* row : std::vector(Content().Children())) row->DestroyNow();
  ShowRowsInView();
}

void LayersPanel::OnWake() {
  LayerManager::Instance().layerGridUI = Owner();
  PartFunctions& parts = PartFunctions::Instance();
  parts.OnPartAdded.Subscribe(*this, [](const auto& args) {
    LayerManager::Instance().AddUnitToLayerObjects(args.partUnitAdded);
  });
  parts.OnPartDestroyed.Subscribe(*this, [](const auto& args) {
    LayerManager::Instance().RemoveUnitLayerObjects(args.partUnitDestroyed);
  });

  SelectionManager& selection = SelectionManager::Instance();
  // A band selects thousands of parts in one event each, and only the rows in view show it: they
  // are brought up to date once, at the end of the frame.
  selection.OnPartSelected.Subscribe(*this, [this](const auto& args) {
    isSelectionShown = false;
    // Each event overwrites the one before, so after a band the list scrolls to the part selected
    // last.
    unitToScrollTo = args.selectedPart;
  });
  selection.OnPartDeselected.Subscribe(*this, [this](const auto&) { isSelectionShown = false; });

  SettingsManager::Instance().OnLayerMenuToggleChanged.Subscribe(
      *this, [this](const auto& args) { SetShown(args.isOn, true); });
  // Unselected rows take their colour from the palette, so a new theme makes them stale just as a
  // selection does.
  ThemeManager::Instance().OnThemeChanged.Subscribe(
      *this, [this](const auto&) { isSelectionShown = false; });
}

void LayersPanel::OnStart() { SetShown(SettingsManager::Instance().ShowLayerWindow(), true); }

void LayersPanel::AfterUpdate() {
  // Asked of the button, not of the row: a row can be deleted while it is held.
  if (isHoldingPointer && !Input::IsHeld(MouseButton::Left)) {
    isHoldingPointer = false;
    SelectionManager::Instance().DoSelectionBox = true;
  }
  Tidy();  // for the index scrolled to
  // The request is cleared as it is read, so the list jumps once and can then be scrolled freely.
  // A part removed in the meantime has lost its entry here and causes no jump.
  if (const auto row = rowOfUnit.find(std::exchange(unitToScrollTo, nullptr));
      row != rowOfUnit.end()) {
    // Brings the slot's top edge to the top of the view: index 10 at a height of 55 gives 550.
    scrollPane->SetOffset(static_cast<float>(row->second->layerPlacementOrder) * RowHeight());
  }
  ShowRowsInView();
  // Rows bound just above were coloured by Bind; this pass is for those that kept their record.
  if (!std::exchange(isSelectionShown, true)) {
    for (Object* row : Content().Children()) {
      if (const auto& face = *row->Get<LayerRow>(); face.HasRecord()) ShowSelection(face.Record());
    }
  }
}

void LayersPanel::OnDestroy() { LayerManager::Instance().ClearAllLayerSlots(); }

void LayersPanel::Tidy() {
  if (leaving.empty()) return;
  std::erase_if(rows, [this](const auto& record) { return leaving.contains(record.get()); });
  leaving.clear();
  Restack();
}

void LayersPanel::Restack() {
  for (int i = 0; i < GetCountOfLayerSlots(); ++i) {
    LayerObject& record = *rows[i];
    if (record.layerPlacementOrder != i) ShowIndex(record, i);
    // Written even where the number already fits, since AddLayerSlot sets the number but not the
    // sorting order.
    if (Renderer* renderer = RendererOf(record)) renderer->sortingOrder = i;
  }
}

void LayersPanel::MoveTo(const LayerObject& record, int index) {
  Tidy();
  // A step past either end, such as moving slot 0 up to -1, becomes a move to the end slot.
  index = std::clamp(index, 0, GetCountOfLayerSlots() - 1);
  const auto from = rows.begin() + record.layerPlacementOrder;
  // Moving slot 1 to 3 turns A B C D E into A C D B E, and moving slot 3 to 1 turns it into A D B
  // C E.
  const auto to = rows.begin() + index;
  // Only the rows between the two places shift.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  Restack();
  // When the index has not changed, Restack skips this row, yet a drag may have dropped it a
  // little off its slot.
  if (record.layerSlotTransform) PlaceRow(*record.layerSlotTransform, index);
}

void LayersPanel::ShowRowsInView() {
  Tidy();
  const float height = RowHeight();
  const int count = GetCountOfLayerSlots();
  // The height of the whole list, although few rows exist, so that the scroll range covers all
  // slots.
  scrollPane->content->size.y = static_cast<float>(count) * height;
  // The view grows with its content up to a limit that only the layout knows, but it is never
  // taller than the screen.
  const float shown = Screen::Size().y / RectOf(*scrollPane).PixelsPerUnit();
  // After removals the offset may point past the end; the clamp keeps the last slots supplied with
  // rows. A list shorter than the screen gives 0.
  const float offset = std::clamp(scrollPane->Offset(), 0.f, std::max(count * height - shown, 0.f));
  constexpr int spare = 1;  // Rows above and below the view, so that a scroll shows no gap.
  const int first = std::max(static_cast<int>(offset / height) - spare, 0);
  // At a height of 60, an offset of 130 and 600 shown, `first` is 2 - 1 = 1 and this is
  // ceil(12.17) + 1 = 14, so slots 1 to 13 get rows. It is not cut to the count, because
  // AddLayerSlot tests a new slot against it.
  endOfView = static_cast<int>(std::ceil((offset + shown) / height)) + spare;
  const int end = std::min(endOfView, count);

  // Rows out of range are freed before new ones are needed, so that SpareRow can hand them on
  // instead of making more.
  for (Object* row : Content().Children()) {
    const LayerRow& face = *row->Get<LayerRow>();
    // A held row stays bound however far the list scrolls, since the drag still works on its
    // record.
    if (!face.HasRecord() || RectOf(*row).isHeld) continue;
    const int index = face.Record().layerPlacementOrder;
    if (index < first || index >= end) Unbind(*row);
  }
  for (int i = first; i < end; ++i) {
    if (!rows[i]->layerSlotTransform) Bind(SpareRow(), rows[i]);
  }
}

void LayersPanel::Bind(Object& row, const std::shared_ptr<LayerObject>& record) {
  row.SetActive(true);
  row.name = "LayerSlot_" + record->partName;
  row.Get<LayerRow>()->SetLayerObject(*this, record);
  Piece<Label>(row, "PartName")->SetText(record->partName);
  if (auto* picture = Piece<Image>(row, "LayerImage")) picture->sprite = record->wpnSrite;

  // Linked before the two calls below, which reach the row through the record.
  record->layerSlotTransform = row;
  ShowIndex(*record, record->layerPlacementOrder);
  ShowSelection(*record);
}

void LayersPanel::Unbind(Object& row) {
  auto& face = *row.Get<LayerRow>();
  // Cleared while the row still knows its record. A row without a record is what SpareRow takes to
  // be free.
  face.Record().layerSlotTransform = nullptr;
  face.SetLayerObject(*this, nullptr);
  row.SetActive(false);
}

Object& LayersPanel::SpareRow() {
  for (Object* row : Content().Children()) {
    if (!row->Get<LayerRow>()->HasRecord()) return *row;
  }
  Object& row = RowTemplate().Instantiate(&Content());
  RectOf(row).size.y = RowHeight();
  return row;
}

void LayersPanel::PlaceRow(Object& row, int index) const {
  UiRect& rect = RectOf(row);
  // The pointer places a held row, and writing its slot position would pull it away in the middle
  // of a drag. Otherwise index 3 at a height of 55 gives y = -165.
  if (!rect.isHeld) rect.Place(Anchor::TopEdge, {0, -static_cast<float>(index) * RowHeight()});
}

void LayersPanel::ShowIndex(LayerObject& record, int index) const {
  record.layerPlacementOrder = index;
  if (!record.layerSlotTransform) return;
  Piece<Label>(*record.layerSlotTransform, "LayerText")->SetText(std::to_string(index + 1));
  PlaceRow(*record.layerSlotTransform, index);
}

void LayersPanel::SetShown(bool isShown, bool isFromSettings) {
  if (layerBox->IsActiveSelf() == isShown) return;
  layerBox->SetActive(isShown);
  // A change that came from the settings is not written back to them.
  if (!isFromSettings) SettingsManager::Instance().SetShowLayerWindow(isShown);
}

}  // namespace kastrell
