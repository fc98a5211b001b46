#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/input/input_actions.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace kastrell {

/// The keyboard shortcuts. Each presses one of the editor's controls as a click does, also one
/// whose panel is hidden, so a control that is not interactable ignores its key. None fires while
/// the user types or a dialog is open.
class UIController final : public Component {
 public:
  static constexpr const char* actionMap = "UIActions";

  enum class Needs : bool { Nothing, Selection };

  /// One shortcut, written once: the scene makes its key binding and its control from it.
  struct Shortcut {
    const char* action;
    Key key;
    std::variant<Ref<Button>, Ref<Toggle>> control;
    Needs needs = Needs::Nothing;
  };

  /// The action map "UIActions" with a binding for each of `shortcuts`.
  [[nodiscard]] static std::shared_ptr<InputActionAsset> ControlsFor(
      const std::vector<Shortcut>& shortcuts);

  std::shared_ptr<InputActionAsset> buildSceneControls;  ///< Holds the map "UIActions".
  std::vector<Shortcut> shortcuts;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Bind(const Shortcut& shortcut);

  std::vector<Ref<InputAction>> actions;
};

}  // namespace kastrell
