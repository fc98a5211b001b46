#include "support/editor_fixture.h"

#include "model/catalogue/catalogue.h"
#include "model/constants.h"
#include "model/instance_registry.h"

namespace kastrell {

EditorFixture::EditorFixture() { LoadScene(Constants::WeaponBuildSceneName); }

void EditorFixture::UseTouchLayout() {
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

void EditorFixture::SelectOnly(const UnitList& units) {
  Selection().DeselectAll();
  for (const auto& unit : units) Selection().Select(unit);
  Step();
}

SelectableUnit& EditorFixture::Group(const UnitList& units) {
  SelectOnly(units);
  Parts().GroupSelectedParts();
  StepSeconds(0.2f);
  return units.front()->Outermost();
}

SelectableUnit& EditorFixture::Newest() {
  const auto& placed = InstanceRegistry::Instance().placedInstances;
  return *placed.at(placed.size() - 1)->Get<SelectableUnit>();
}

}  // namespace kastrell
