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
  /// The map and its actions, named here for the scene that binds their keys.
  struct Actions {
    static constexpr const char* map = "UIActions";
    static constexpr const char* scaleRotateTool = "ScaleRotateTool";
    static constexpr const char* selectTool = "SelectTool";
    static constexpr const char* panZoomTool = "PanZoomTool";
    static constexpr const char* addPart = "AddPart";
    static constexpr const char* deleteSelected = "DeleteSelected";
    static constexpr const char* duplicateSelected = "DuplicateSelected";
    static constexpr const char* styleSelected = "StyleSelected";
    static constexpr const char* colorSelected = "ColorSelected";
    static constexpr const char* flipSelected = "FlipSelected";
    static constexpr const char* groupSelected = "GroupSelected";
    static constexpr const char* lockSelected = "LockSelected";
    static constexpr const char* xraySelected = "XRaySelected";
  };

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
