/*
 * Keeps the records of the parts and passes changes on to the panel's rows. recordOfUnit finds a
 * record by its unit, while layerObjects holds the order. A removal takes the record out of the
 * map at once but only notes it in leaving; LayerObjects() sweeps the noted ones out in one pass,
 * so the list has to be read through it.
 */
#include "model/layer_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gfx/renderer.h"
#include "model/tags.h"
#include "model/weapon_part.h"

namespace kastrell {

ILayerView* LayerManager::LiveView() {
  if (!layerGridUI) layerGridUI = World::FindWithTag(Tags::layerGridUI);
  // Null when no layout is found; the callers then keep the records up to date without any rows.
  return layerGridUI ? layerGridUI->Get<ILayerView>() : nullptr;
}

void LayerManager::AddUnitToLayerObjects(const Ref<SelectableUnit>& unitToAdd) {
  const WeaponPart* part = unitToAdd ? unitToAdd->GetWeaponPartScript() : nullptr;
  if (!part || !part->weaponPartSO) return;

  const WeaponPartSO& entry = *part->weaponPartSO;
  auto record = std::make_shared<LayerObject>(LayerObject{.unit = unitToAdd,
                                                          .wpnPart = unitToAdd->Owner(),
                                                          .partSO = &entry,
                                                          .wpnSrite = entry.Picture(),
                                                          .partName = entry.partName});
  if (ILayerView* view = LiveView()) view->AddLayerSlot(record);
  recordOfUnit.try_emplace(unitToAdd, record);
  layerObjects.push_back(std::move(record));
}

void LayerManager::RemoveUnitLayerObjects(const Ref<SelectableUnit>& unitToRemove) {
  const auto found = recordOfUnit.find(unitToRemove);
  if (found == recordOfUnit.end()) return;

  const std::shared_ptr<LayerObject> record = found->second;
  if (ILayerView* view = LiveView()) view->RemoveLayerSlot(*record);
  recordOfUnit.erase(found);
  // A bare pointer is enough: layerObjects still owns the record, so its address cannot be reused
  // before the sweep.
  leaving.insert(record.get());
}

const std::vector<std::shared_ptr<LayerObject>>& LayerManager::LayerObjects() {
  if (!leaving.empty()) {
    std::erase_if(layerObjects, [this](const auto& each) { return leaving.contains(each.get()); });
    leaving.clear();
  }
  return layerObjects;
}

void LayerManager::ClearAllLayerSlots() {
  // Cleared together, since leaving points to records that layerObjects owns.
  layerObjects.clear();
  recordOfUnit.clear();
  leaving.clear();
}

void LayerManager::LayerPositionChanged(const LayerObject& layerObject, int startingLayer,
                                        int endingLayer) {
  if (layerObject.unit) layerObject.unit->OnLayerChanged(startingLayer, endingLayer);
}

void LayerManager::UpdateLayersFromMovedObject(const Object& objectMoved, int layerChangedTo,
                                               int startingLayer) {
  if (objectMoved.Get<SelectableUnit>()) {
    for (const auto& record : LayerObjects()) {
      if (record->wpnPart == &objectMoved) {
        Log::Info("matched obj " + record->partName);
      } else if (Renderer* renderer = record->unit ? record->unit->GetRenderer() : nullptr) {
        renderer->sortingOrder =
            GetNewSortingOrder(renderer->sortingOrder, layerChangedTo, startingLayer);
      }
    }
  }
  ResetLayerUIPositions();
}

void LayerManager::ResetLayerUIPositions() {
  if (ILayerView* view = Instance().LiveView()) view->ResetAllLayerSlotPositions();
}

int LayerManager::GetNewSortingOrder(int order, int layerChangedTo, int startingLayer) {
  // Has to come first: the next test would turn this 0 into -1.
  if (order == layerChangedTo && order == 0) return 1;
  if (order <= layerChangedTo) return order - 1;
  // For a move from 3 to 1 among four records, order 2 becomes 3; among three it stays 2, as the
  // raised order must be below the record count. The caller is looping over the same list, which
  // is not disturbed, because its own LayerObjects() call has already emptied leaving.
  return order < startingLayer && order + 1 < std::ssize(LayerObjects()) ? order + 1 : order;
}

}  // namespace kastrell
