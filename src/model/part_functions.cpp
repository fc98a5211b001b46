/*
 * Places, copies, recolours, works and removes parts. Placing from the catalogue, from a preset or
 * from a drawing tool ends in Adopt, which raises OnPartAdded, enters the part in the
 * InstanceRegistry and adds an action. Removal undoes this for the whole selection and clears the
 * registry entries last, in one batch. The drawing order of a new part comes from the number of
 * tagged parts in the scene, so the moment of counting matters.
 */
#include "model/part_functions.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/guarded.h"
#include "engine/core/world.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/ui/image.h"
#include "model/action_manager.h"
#include "model/catalogue/weapon_preset_so.h"
#include "model/commands/command_manager.h"
#include "model/i_drawable.h"
#include "model/i_interactable.h"
#include "model/instance_registry.h"
#include "model/part_state.h"
#include "model/selection_manager.h"
#include "model/tags.h"
#include "model/weapon_material.h"
#include "model/weapon_part.h"

namespace kastrell {
namespace {

Object& Container() { return *Ref(World::FindWithTag(Tags::partContainer)); }

/// `selected` and after them the members of its groups that are not selected, each once: the
/// members of a holder go with it. Only a holder has units under it, so only holders are searched.
UnitList WithMembers(UnitList selected) {
  const SelectionManager& selection = SelectionManager::Instance();
  std::unordered_set<const SelectableUnit*> members;
  // Fixed before the loop, which appends to the same list: the members added need no visit, as the
  // search of a holder's tree already reaches nested groups. Indices stay valid when the list
  // grows, where iterators would not.
  const size_t count = selected.size();
  for (size_t i = 0; i < count; ++i) {
    if (!selected[i]->isGroupedHolder) continue;
    for (SelectableUnit* member : selected[i]->Owner().GetAllInTree<SelectableUnit>()) {
      if (!selection.IsSelected(member) && members.insert(member).second) {
        selected.emplace_back(member);
      }
    }
  }
  return selected;
}

/// Sorts the sprite parts by drawing order, among the places that they hold in the list. Parts of
/// one order keep their selection order.
void SortSpritesBackToFront(UnitList& units) {
  // With a sprite of order 5, a line and a sprite of order 2 selected, the result is the sprite of
  // order 2, the line, the sprite of order 5.
  UnitList sprites = units;
  std::erase_if(sprites, [](const auto& unit) { return !unit->template Get<SpriteRenderer>(); });
  std::ranges::stable_sort(sprites, {},
                           [](const auto& unit) { return unit->GetRenderer()->Order(); });
  auto next = sprites.begin();
  for (auto& unit : units) {
    // The list and its sorted copy hold equally many sprites, so next cannot run past the end.
    if (unit->Get<SpriteRenderer>()) unit = *next++;
  }
}

}  // namespace

// Returns the placed object, or null if there is nothing to place. An entry with a preset places
// all the preset's parts and still returns null, since no single object stands for them.
Object* PartFunctions::PlacePartFromSO(const WeaponPartSO* entry) {
  if (entry && entry->weaponPresetSO) PlacePartFromPresetSO(entry->weaponPresetSO);
  if (!entry || entry->weaponPresetSO || !entry->partTemplate) return nullptr;

  // Counted before the template is instantiated, so that the new part cannot count itself: with
  // three tagged parts present, a sprite gets order 3.
  const int count = World::CountWithTag(Tags::part);
  Object& placed = entry->partTemplate.Instantiate(&Container());
  AdoptPlaced(placed, count);
  return &placed;
}

void PartFunctions::PlacePartFromPresetSO(const WeaponPresetSO* preset) {
  if (!preset) return;
  // Counted once; AdoptPlaced then hands back the next free order for each part that follows.
  int count = World::CountWithTag(Tags::part);
  for (const PartData& data : preset->parts) {
    if (!data.part || !data.part->partTemplate) continue;
    Object& placed = data.part->partTemplate.Instantiate(&Container());
    placed.transform.SetPosition(data.transformLocalPosition);
    placed.transform.SetEulerAngles(data.rotation);
    placed.transform.SetLocalScale(data.scale);
    count = AdoptPlaced(placed, count);
  }
}

void PartFunctions::DrawnShapePlaced(Object* object, SelectableUnit* unit) {
  if (!object || !unit) return;
  const int sum = World::CountWithTag(Tags::part) + World::CountWithTag(Tags::weaponBody);
  unit->Owner().SetParentKeepingLook(&Container());
  if (Renderer* renderer = unit->GetRenderer()) {
    // A sprite's own order is added to the count, while a line or mesh takes the count alone: with
    // a count of 4, a sprite of order 2 gets 6 and a line gets 4.
    renderer->sortingOrder = sum + (unit->Get<SpriteRenderer>() ? renderer->sortingOrder : 0);
  }
  Adopt(*unit);
}

void PartFunctions::DuplicateSelectedParts() {
  UnitList units = GetAllSelecteUnits();
  // Each sprite placed is given the part count of that moment as its order, so the copies are made
  // from the back forwards.
  SortSpritesBackToFront(units);
  for (const auto& unit : units) {
    // The first part that cannot be copied ends the run; the copies made before it stay. Units
    // without a WeaponPart are passed over, which Duplicate relies on.
    if (unit->GetWeaponPartScript() && !Duplicate(*unit)) return;
  }
}

void PartFunctions::WorkMovingPart(Object& part) const {
  auto* interactable = part.Get<IInteractable>();
  if (!interactable) return;
  // A bolt may open a cover of its weapon, so the step takes in every part.
  const PartsSnapshot before = PartsSnapshot::OfAllParts();
  interactable->Interact();
  CommandManager::Instance().RecordChangeSince(before);
}

void PartFunctions::DestroySelectedPart() {
  SelectionManager& selection = SelectionManager::Instance();
  // Gathered before anything is deselected, because WithMembers asks the selection which members
  // are already in the list.
  const UnitList doomed = WithMembers(GetAllSelecteUnits());
  ActionManager::Instance().Reserve(doomed.size());
  for (const auto& unit : doomed) {
    // Raised first, while the unit is still selected, available and registered, so that
    // subscribers can look it up.
    OnPartDestroyed.Raise({unit});
    selection.Deselect(unit);
    ActionManager::Instance().AddAction("PartRemoved", unit->Owner());
    selection.RemoveFromAvailableUnits(unit);
    // RemoveFromInstanceRegistry reads the owner and renderer of these units afterwards, so it
    // depends on Destroy leaving the object in place until then.
    unit->Owner().Destroy();
  }
  // Once for all: the registry's lists are searched and closed up in one pass.
  RemoveFromInstanceRegistry(doomed);
}

void PartFunctions::ApplySelectedMaterial(const Object* preview, const UnitList& units) const {
  const Image* image = preview ? preview->Get<Image>() : nullptr;
  if (!image) return;
  const auto* choice = preview->Get<WeaponMaterial>();
  // A choice that stands for the default changes nothing here.
  if (choice && choice->resetDefault) return;
  Guarded([&] {
    for (const auto& unit : units) {
      if (!unit) continue;
      choice ? unit->ChangeMaterial(*choice) : unit->ChangeMaterial(image->material);
      unit->isXrayMaterial = false;
    }
  });
}

void PartFunctions::AddToInstanceRegistry(SelectableUnit& unit) const {
  InstanceRegistry& registry = InstanceRegistry::Instance();
  registry.AddInstanceToList(unit.Owner());
  // The registry matches by pointer, so the entry has to be the same material that
  // SharedMaterial() gives when the part is removed.
  if (Renderer* renderer = unit.GetRenderer()) registry.AddMaterialToList(renderer->OwnMaterial());
  if (const auto* shape = unit.Get<MeshRenderer>(); shape && shape->mesh)
    registry.AddMeshToList(shape->mesh);
}

void PartFunctions::RemoveFromInstanceRegistry(const UnitList& units) const {
  std::vector<Object*> objects;
  std::vector<MaterialPtr> materials;
  std::vector<std::shared_ptr<Mesh>> meshes;
  for (const auto& unit : units) {
    objects.push_back(&unit->Owner());
    if (Renderer* renderer = unit->GetRenderer()) materials.push_back(renderer->SharedMaterial());
    // A null mesh may be listed too, but AddToInstanceRegistry enters only meshes that are set.
    // Parts sharing a mesh each list it, and each takes out one entry.
    if (const auto* shape = unit->Get<MeshRenderer>()) meshes.push_back(shape->mesh);
  }
  InstanceRegistry& registry = InstanceRegistry::Instance();
  registry.RemomveInstancesFromList(objects);
  registry.RemomveMaterialsFromList(materials);
  registry.RemomveMeshesFromList(meshes);
}

bool PartFunctions::IsUIopen() const {
  return World::FindWithTag(Tags::partMenu) || World::FindWithTag(Tags::colorPicker);
}

UnitList PartFunctions::GetAllSelecteUnits() const {
  UnitList units = SelectionManager::Instance().SelectedUnits.ToList();
  // Drops empty references, so callers can use each unit without a check.
  std::erase(units, nullptr);
  return units;
}

std::vector<Ref<Object>> PartFunctions::GetAllSelectedParts() const {
  std::vector<Ref<Object>> objects;
  for (const auto& unit : GetAllSelecteUnits()) objects.emplace_back(unit->Owner());
  return objects;
}

Object* PartFunctions::GetSelectedPart() const {
  // Asked every frame, and mostly none is set: then the parts need no search.
  if (!WeaponPart::IsAnySelected()) return nullptr;
  for (Object* object : World::FindAllWithTag(Tags::part)) {
    if (const auto* part = object->Get<WeaponPart>(); part && part->IsSelected) return object;
  }
  return nullptr;
}

int PartFunctions::AdoptPlaced(Object& placed, int order) const {
  auto* root = placed.Get<SelectableUnit>();
  // An object without a SelectableUnit stays in the scene but is not adopted and uses up no order.
  if (!root) return order;
  for (SelectableUnit* unit :
       root->isGroupedHolder ? placed.GetAllInTree<SelectableUnit>() : std::vector{root}) {
    // The holder itself is neither registered nor counted: a group of three placed at order 5
    // gives its members 5, 6 and 7 and returns 8.
    if (unit->isGroupedHolder) continue;
    // Set ahead of Adopt, so that subscribers to OnPartAdded find the order in place.
    if (auto* sprite = unit->Get<SpriteRenderer>()) sprite->sortingOrder = order;
    Adopt(*unit);
    ++order;
  }
  return order;
}

void PartFunctions::Adopt(SelectableUnit& unit) const {
  OnPartAdded.Raise({unit});
  AddToInstanceRegistry(unit);
  ActionManager::Instance().AddAction("PartPlaced", unit.Owner());
}

bool PartFunctions::Duplicate(SelectableUnit& source) {
  const WeaponPartSO* entry = source.GetWeaponPartScript()->weaponPartSO;
  const bool isLineOrMesh = source.Get<IDrawable>() && !source.Get<SpriteRenderer>();
  if (isLineOrMesh && (!entry || !entry->partTemplate)) return false;
  // Lines and meshes skip PlacePartFromSO, which would adopt the copy at once; DrawnShapePlaced
  // does that below, and going through both would register it twice.
  Object* copy =
      isLineOrMesh ? &entry->partTemplate.Instantiate(&Container()) : PlacePartFromSO(entry);
  if (!copy) return false;

  copy->name += std::to_string(copy->Id());
  // The source may sit in a group while the copy sits in the container, so its placement is
  // converted to the copy's parent rather than taken over as it is.
  copy->transform.SetLocal(source.GetTransform().PlacementUnder(copy->Parent()));
  // It looks as its source does, and an open part lands open.
  PartState::Of(source.Owner()).ApplyTo(*copy);

  auto* unit = copy->Get<SelectableUnit>();
  if (!unit) return true;
  // Sharing these is safe: a renderer only ever shows a copy of a material that is not its own.
  unit->currentMaterial = source.currentMaterial;
  unit->previousdMaterial = source.previousdMaterial;
  unit->isXrayMaterial = source.isXrayMaterial;
  // Comes last because the registry copies a line's points on entry, and they should be those the
  // finished copy has.
  if (isLineOrMesh) DrawnShapePlaced(copy, unit);
  return true;
}

}  // namespace kastrell
