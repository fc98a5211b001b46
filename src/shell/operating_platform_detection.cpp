/*
 * Shows the objects meant for the platform the application was deployed for. OnWake stores the
 * platform's name, and OnStart switches every listed object off, then turns on the matching group
 * and creates its templates.
 */
#include "shell/operating_platform_detection.h"

#include "engine/core/guarded.h"
#include "engine/platform/device.h"
#include "model/constants.h"
#include "model/deployment.h"

namespace kastrell {

void OperatingPlatformDetection::OnWake() { osCompile = GetOperatingPlatformAtCompile(); }

void OperatingPlatformDetection::OnStart() {
  Guarded({.place = "OperatingPlatformDetection starting"}, [this] {
    // Comes first because an object may be listed for several platforms: switched off afterwards,
    // it would vanish from the chosen one too.
    DeactivateAllObjects();
    if (osCompile == "Android") {
      ActivateObjects(androidObjects, androidTemplates);
    } else if (osCompile == "IOS" || osCompile == "Iphone") {
      ActivateObjects(iosObjects, iosTemplates);
    } else {
      // Any other name, an empty one included, counts as a PC.
      ActivateObjects(pcObjects, pcTemplates);
    }
  });
}

void OperatingPlatformDetection::DeactivateAllObjects() const {
  for (const Objects* objects : {&androidObjects, &pcObjects, &iosObjects}) {
    for (const auto& object : *objects) {
      if (object && object->IsActive()) object->SetActive(false);
    }
  }
}

void OperatingPlatformDetection::ActivateObjects(const Objects& objects,
                                                 const Templates& templates) {
  for (const auto& object : objects) {
    if (object) object->SetActive(true);
  }
  // Follows the activation because templates are skipped under an inactive parent, and that parent
  // may be one of these objects.
  InstantiateTemplates(templates);
}

void OperatingPlatformDetection::InstantiateTemplates(const Templates& templates) {
  for (const auto& [parent, recipe, skipsStoreVariant] : templates) {
    if (skipsStoreVariant && Constants::IsAmazonStoreBuild) continue;
    if (parent && parent->IsActive() && recipe) recipe.Instantiate(parent.Get());
  }
}

std::string OperatingPlatformDetection::GetOperatingPlatformAtCompile() {
  return Deployment::Instance().platformName;
}

std::string OperatingPlatformDetection::GetSystemInfoOperatingSystem() {
  std::string description = "Unknown";
  // If the device query throws, the description stays "Unknown".
  Guarded([&] { description = Device::Instance().Info().operatingSystem; });
  return description;
}

}  // namespace kastrell
