#include "panels/layers/layers_panel.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/gfx/renderer.h"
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

void ShowSelection(const LayerObject& record) {
  auto* row = record.layerSlotTransform->Get<LayerRow>();
  record.isSelected ? row->HighlightLayer() : row->UnHighLightLayer();
}

}  // namespace

void LayersPanel::AddLayerSlot(const std::shared_ptr<LayerObject>& layerObject) {
  layerObject->layerPlacementOrder = GetCountOfLayerSlots();
  MakeRow(layerObject);
  rows.push_back(layerObject);
  rowOfUnit[layerObject->unit] = layerObject.get();
  OnRowCountChanged();
}

void LayersPanel::RemoveLayerSlot(LayerObject& layerObjectToRemove) {
  if (!layerObjectToRemove.layerSlotTransform) return;
  layerObjectToRemove.layerSlotTransform->DestroyNow();
  rowOfUnit.erase(layerObjectToRemove.unit);
  rows.erase(rows.begin() + layerObjectToRemove.layerPlacementOrder);
  Restack();
  OnRowCountChanged();
}

void LayersPanel::ResetAllLayerSlotPositions() {
  std::ranges::stable_sort(rows, {}, [](const auto& record) {
    const Renderer* renderer = RendererOf(*record);
    return renderer ? renderer->Order() : DrawOrder();
  });
  Restack();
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
  isHoldingPointer |= std::exchange(SelectionManager::Instance().DoSelectionBox, false);
}

void LayersPanel::ScrollTowards(Vec2 pointer) {
  const Rect& view = RectOf(*scrollPane).ScreenRect();
  const float direction = pointer.y < view.min.y ? 1.f : pointer.y > view.max.y ? -1.f : 0.f;
  scrollPane->SetOffset(scrollPane->Offset() + direction * edgeScrollSpeed * FrameTime::Delta());
}

void LayersPanel::RebuildRows() {
  for (const auto& record : rows) {
    record->layerSlotTransform->DestroyNow();
    MakeRow(record);
  }
  OnRowCountChanged();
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
  selection.OnPartSelected.Subscribe(
      *this, [this](const auto& args) { SetSelected(args.selectedPart, true); });
  selection.OnPartDeselected.Subscribe(
      *this, [this](const auto& args) { SetSelected(args.deselectedPart, false); });

  SettingsManager::Instance().OnLayerMenuToggleChanged.Subscribe(
      *this, [this](const auto& args) { SetShown(args.isOn, true); });
  ThemeManager::Instance().OnThemeChanged.Subscribe(*this, [this](const auto&) {
    for (const auto& record : rows) ShowSelection(*record);
  });
}

void LayersPanel::OnStart() { SetShown(SettingsManager::Instance().ShowLayerWindow(), true); }

void LayersPanel::AfterUpdate() {
  // Asked of the button, not of the row: a row can be deleted while it is held.
  if (isHoldingPointer && !Input::IsHeld(MouseButton::Left)) {
    isHoldingPointer = false;
    SelectionManager::Instance().DoSelectionBox = true;
  }
  if (const auto row = rowOfUnit.find(std::exchange(unitToScrollTo, nullptr));
      row != rowOfUnit.end()) {
    scrollPane->SetOffset(static_cast<float>(row->second->layerPlacementOrder) * RowHeight());
  }
}

void LayersPanel::OnDestroy() { LayerManager::Instance().ClearAllLayerSlots(); }

void LayersPanel::MakeRow(const std::shared_ptr<LayerObject>& record) {
  Object& row = RowTemplate().Instantiate(&Content());
  row.name = "LayerSlot_" + record->partName;
  RectOf(row).size.y = RowHeight();
  row.Get<LayerRow>()->SetLayerObject(*this, record);
  Piece<Label>(row, "PartName")->SetText(record->partName);
  if (auto* picture = Piece<Image>(row, "LayerImage")) picture->sprite = record->wpnSrite;

  record->layerSlotTransform = row;
  ShowIndex(*record, record->layerPlacementOrder);
  ShowSelection(*record);
}

void LayersPanel::MoveTo(const LayerObject& record, int index) {
  index = std::clamp(index, 0, GetCountOfLayerSlots() - 1);
  const auto from = rows.begin() + record.layerPlacementOrder;
  const auto moved = *from;
  rows.erase(from);
  rows.insert(rows.begin() + index, moved);
  Restack();
  PlaceRow(*moved->layerSlotTransform, index);
}

void LayersPanel::Restack() {
  for (int i = 0; i < GetCountOfLayerSlots(); ++i) {
    LayerObject& record = *rows[i];
    if (record.layerPlacementOrder != i) ShowIndex(record, i);
    if (Renderer* renderer = RendererOf(record)) renderer->sortingOrder = i;
  }
}

void LayersPanel::ShowIndex(LayerObject& record, int index) const {
  record.layerPlacementOrder = index;
  Piece<Label>(*record.layerSlotTransform, "LayerText")->SetText(std::to_string(index + 1));
  PlaceRow(*record.layerSlotTransform, index);
}

void LayersPanel::SetSelected(const Ref<SelectableUnit>& unit, bool isSelected) {
  const auto row = rowOfUnit.find(unit);
  if (row == rowOfUnit.end()) return;
  row->second->isSelected = isSelected;
  ShowSelection(*row->second);
  if (isSelected) unitToScrollTo = unit;
}

void LayersPanel::SetShown(bool isShown, bool isFromSettings) {
  if (layerBox->IsActiveSelf() == isShown) return;
  layerBox->SetActive(isShown);
  if (!isFromSettings) SettingsManager::Instance().SetShowLayerWindow(isShown);
}

}  // namespace kastrell
