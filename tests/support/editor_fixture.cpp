/*
 * Opens the weapon editor for each test and offers shortcuts that call the editor's own parts and
 * selection code instead of clicking. They step frames after a change, so a test sees its effect
 * when they return.
 */
#include "support/editor_fixture.h"

#include <algorithm>
#include <stdexcept>

#include "model/catalogue/catalogue.h"
#include "model/constants.h"
#include "model/instance_registry.h"
#include "model/weapon_part.h"

namespace kastrell {

EditorFixture::EditorFixture() { LoadScene(Constants::WeaponBuildSceneName); }

void EditorFixture::UseTouchLayout() {
  // The constructor has already loaded the editor, so a new run is needed. Platform, mouse and
  // size are set before the scene loads, so that it starts out with them.
  Restart();
  Deployment::Instance().platformName = "Android";
  SetMousePresent(false);
  Resize({2340, 1080});
  LoadScene(Constants::WeaponBuildSceneName);
}

SelectableUnit& EditorFixture::Place(std::string_view id, Vec2 position) {
  const Ref<Object> part = Parts().PlacePartFromSO(Catalogue::Instance().FindPart(id));
  part->transform.SetPosition(Vec3(position, 0));
  Step();
  return *part->Get<SelectableUnit>();
}

namespace {

/// Moves the part so that its first attach point lies on the receiver's point for its kind.
void Seat(SelectableUnit& part, const SelectableUnit& receiver) {
  const WeaponPart& own = *part.GetWeaponPartScript();
  const auto& points = receiver.GetWeaponPartScript()->partTypeAttachPointList;
  const auto seat = std::ranges::find(points, own.weaponPartSO->partType,
                                      &WeaponPart::PartTypeAttachPoint::partType);
  if (seat == points.end()) throw std::runtime_error("The receiver has no seat for it");
  // Moves by the difference of the two points: with the seat at (3, 1) and the part's own point at
  // (1, 0), the part shifts by (2, 1).
  part.GetTransform().Translate(seat->Position() - own.partTypeAttachPointList.front().Position());
}

}  // namespace

UnitList EditorFixture::PlaceWeapon(Vec2 position) {
  SelectableUnit& receiver = Place("upper_receiver", position);
  SelectableUnit& cover = Place("port_cover", position);
  SelectableUnit& bolt = Place("rifle_bolt", position);
  Seat(cover, receiver);
  Seat(bolt, receiver);
  return {receiver, cover, bolt};
}

void EditorFixture::SelectOnly(const UnitList& units) {
  Selection().DeselectAll();
  for (const auto& unit : units) Selection().Select(unit);
  Step();
}

SelectableUnit& EditorFixture::Group(const UnitList& units) {
  SelectOnly(units);
  Parts().GroupSelectedParts();
  StepSeconds(0.2f);
  // Once grouped, the first unit lies inside the group, so its outermost unit is the group itself.
  return units.front()->Outermost();
}

SelectableUnit& EditorFixture::Newest() {
  // New parts are taken to be at the end of the registry's list.
  const auto& placed = InstanceRegistry::Instance().placedInstances;
  return *placed.at(placed.size() - 1)->Get<SelectableUnit>();
}

}  // namespace kastrell
