#pragma once

#include "engine/core/component.h"

namespace kastrell {

class Label;

/// A scene's header: shows its title and the version, and changes the scene with a fade.
class Navigation final : public Component {
 public:
  Ref<Label> HeaderVersionText;  ///< Optional.
  Ref<Label> HeaderTitle;        ///< Optional.

  static void MainMenuScene();
  static void WeaponBuildScene();
  static void LoadBuildScene();

 private:
  void OnWake() override;
  void OnStart() override;
};

}  // namespace kastrell
