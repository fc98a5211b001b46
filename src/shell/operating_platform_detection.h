#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/template.h"

namespace kastrell {

/// Lets one scene serve every platform: when it starts, only the objects listed for this build's
/// platform are left on, and that platform's templates are made.
class OperatingPlatformDetection final : public Component {
 public:
  struct PlatformTemplateToLoad {
    Ref<Object> ParentObject;
    Template templateToInstantiate;
    bool DontLoadIfAmazonBuild = false;
  };
  using Objects = std::vector<Ref<Object>>;
  using Templates = std::vector<PlatformTemplateToLoad>;

  Objects androidObjects;
  Objects pcObjects;
  Objects iosObjects;
  Templates androidTemplates;
  Templates pcTemplates;
  Templates iosTemplates;

  void DeactivateAllObjects() const;
  static void ActivateObjects(const Objects& objects, const Templates& templates);
  static void InstantiateTemplates(const Templates& templates);

  static std::string GetOperatingPlatformAtCompile();
  static std::string GetSystemInfoOperatingSystem();

 private:
  void OnWake() override;
  void OnStart() override;

  std::string osCompile;
};

}  // namespace kastrell
