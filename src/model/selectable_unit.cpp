/*
 * Keeps a unit's material, tint and group membership, enters it in the selection's lists at start
 * and takes it out when destroyed. A material change goes through SwapMaterial, which records the
 * old and new materials and then has ShowMaterial put a copy of the new one on the renderer; a
 * revert swaps the two records and shows the result. ShowMaterial passes over units with a
 * MeshRenderer, though their records still change. Membership has two sources: the member list
 * kept here, and the object tree, which Holder and Outermost read.
 */
#include "model/selectable_unit.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/sprite_renderer.h"
#include "model/commands/change_layer.h"
#include "model/commands/command_manager.h"
#include "model/grouped_object.h"
#include "model/i_transform_handles.h"
#include "model/instance_registry.h"
#include "model/selection_manager.h"
#include "model/tags.h"
#include "model/weapon_material.h"
#include "model/weapon_part.h"

namespace kastrell {

void SelectableUnit::OnLayerChanged(int startOrder, int newOrder) {
  // The constructor applies the order; the command is dropped here without going to
  // CommandManager.
  const ChangeLayer applied(Owner(), startOrder, newOrder);
}

void SelectableUnit::ChangeMaterial(const MaterialPtr& material) {
  Guarded({.place = "SelectableUnit CM", .other = " e: "}, [&] { SwapMaterial(material); });
}

void SelectableUnit::ChangeMaterial(const WeaponMaterial& choice) {
  Guarded({.place = "SelectableUnit CMW", .other = " e: "}, [&] {
    const WeaponMaterialSO* style = choice.weaponMaterialSO;
    if (!style || !style->material) return;
    // The style's colour goes on even when its material is already there, undoing a tint.
    SwapMaterial(style->material);
    if (auto* sprite = Get<SpriteRenderer>()) sprite->color = choice.matColor;
  });
}

/// Unguarded, so that a failure is reported under the calling form's name and ends that form.
void SelectableUnit::SwapMaterial(const MaterialPtr& material) {
  // Applying the current material again must not reach the records. With A replaced by B,
  // previousdMaterial is A; recording B once more would make both B, and a revert would have
  // nothing to go back to.
  if (!material || material == currentMaterial) return;
  OnMaterialChange(material);
  ShowMaterial(currentMaterial);
}

void SelectableUnit::RevertToPreviousMaterial() {
  if (!previousdMaterial || previousdMaterial == currentMaterial) return;
  std::swap(previousdMaterial, currentMaterial);
  ShowMaterial(currentMaterial);
}

void SelectableUnit::OnMaterialChange(MaterialPtr material) {
  previousdMaterial = std::exchange(currentMaterial, std::move(material));
}

MaterialPtr SelectableUnit::RealMaterial() const {
  const Renderer* renderer = GetRenderer();
  if (!renderer) return nullptr;
  // A mesh's renderer was not given the x-ray material by ShowMaterial, so its shared material is
  // still the real one.
  const bool showsXray = isXrayMaterial && previousdMaterial && !Get<MeshRenderer>();
  return showsXray ? previousdMaterial : renderer->SharedMaterial();
}

std::optional<Color> SelectableUnit::Tint() const {
  if (const auto* sprite = Get<SpriteRenderer>()) return sprite->color;
  if (const Renderer* renderer = GetRenderer()) return renderer->SharedMaterial()->color;
  return std::nullopt;
}

void SelectableUnit::SetTint(Color color) {
  if (auto* sprite = Get<SpriteRenderer>()) {
    sprite->color = color;
  } else if (Renderer* renderer = GetRenderer()) {
    renderer->OwnMaterial()->color = color;
  }
}

void SelectableUnit::SetGroupedUnits(const UnitList& units) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): it may be this unit's own list
  const UnitList members = units;
  GroupedUnitsT.clear();
  for (const auto& unit : members) AddGroupedUnit(unit);
  // Set here too, since an empty `units` never reaches AddGroupedUnit.
  isGrouped = true;
}

void SelectableUnit::AddGroupedUnit(const Ref<SelectableUnit>& unit) {
  if (std::ranges::find(GroupedUnitsT, unit) == GroupedUnitsT.end()) GroupedUnitsT.push_back(unit);
  isGrouped = true;
}

void SelectableUnit::RemoveGroupedUnits() {
  isGrouped = false;
  GroupedUnitsT.clear();
}

void SelectableUnit::CalculateColliderBoundsOfGroupedObjects() {
  Log::Info("CalculateColliderBoundsOfGroupedObjects : " + Owner().name);
  if (auto* group = Get<GroupedObject>()) group->Fit();
}

SelectableUnit* SelectableUnit::Holder() const {
  // Goes by the object tree, not by GroupedUnitsT, so units that merely list one another have no
  // holder.
  const Object* parent = Owner().Parent();
  return Tags::IsGroup(parent) ? parent->Get<SelectableUnit>() : nullptr;
}

SelectableUnit& SelectableUnit::Outermost() {
  SelectableUnit* holder = Holder();
  return holder ? holder->Outermost() : *this;
}

WeaponPart* SelectableUnit::GetWeaponPartScript() const { return Get<WeaponPart>(); }

Renderer* SelectableUnit::GetRenderer() const {
  if (auto* sprite = Get<SpriteRenderer>()) return sprite;
  return Get<Renderer>();
}

void SelectableUnit::ResetScaleRotationBoundingBox() {
  if (auto* handles = Get<ITransformHandles>()) {
    handles->UnSelect();
    handles->RecreateSelectionBox();
    handles->Select();
  }
}

void SelectableUnit::OnWake() {
  Renderer* renderer = GetRenderer();
  // A unit with a mesh gets no recorded material here; if none is set before its first change, a
  // revert after that change does nothing.
  if (renderer && !Get<MeshRenderer>()) currentMaterial = renderer->OwnMaterial();
}

void SelectableUnit::OnStart() { SelectionManager::Instance().AvailableUnits.Add(this); }

void SelectableUnit::OnDestroy() {
  CommandManager::Instance().ForgetPart(Owner());
  SelectionManager& selection = SelectionManager::Instance();
  // Deselect raises its event even for a unit outside the set, so without this check destroying an
  // unselected unit would announce a deselection.
  if (selection.IsSelected(this)) selection.Deselect(this);
  selection.RemoveFromAvailableUnits(this);
}

void SelectableUnit::ShowMaterial(const MaterialPtr& material) {
  Renderer* renderer = GetRenderer();
  if (!renderer || Get<MeshRenderer>()) return;

  // The renderer gets a copy, so that tinting a line can never reach the catalogue's material.
  const MaterialPtr shown = renderer->SharedMaterial();
  renderer->SetSharedMaterial(material);
  const MaterialPtr& copy = renderer->OwnMaterial();
  // A line's colour lives in its material, and is the user's: it outlasts styles and x-ray.
  if (!Get<SpriteRenderer>()) copy->color = shown->color;
  // The registry must follow the copy, since that and not `material` is what the renderer now
  // holds.
  InstanceRegistry::Instance().ReplaceMaterial(shown, copy);
}

}  // namespace kastrell
