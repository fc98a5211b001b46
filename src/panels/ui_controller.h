#pragma once

#include <memory>
#include <vector>

#include "engine/input/input_actions.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace kastrell {

/// The keyboard shortcuts. Each presses one of the editor's controls, also one whose panel is
/// hidden. None fires while the user types or a dialog is open.
class UIController final : public Component {
 public:
  std::shared_ptr<InputActionAsset> buildSceneControls;  ///< Holds the map "UIActions".
  Ref<Button> scaleRotateToolButton;
  Ref<Button> selectToolButton;
  Ref<Button> panZoomToolButton;
  Ref<Button> addPartButton;
  Ref<Button> deleteSelectedButton;
  Ref<Button> duplicateSelectedButton;
  Ref<Button> styleSelectedButton;
  Ref<Button> colorSelectedButton;
  Ref<Toggle> flipSelectedToggle;
  Ref<Toggle> groupSelectedToggle;
  Ref<Toggle> lockSelectedToggle;
  Ref<Toggle> xraySelectedToggle;

 private:
  enum class Needs : bool { Nothing, Selection };

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  template <class T>
  void Bind(std::string_view actionName, const Ref<T>& control, Needs needs);

  std::vector<Ref<InputAction>> actions;
};

}  // namespace kastrell
