#pragma once

#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "panels/selection_follower.h"

namespace kastrell {

/// The switches and buttons for the selection. Every change applies at once to all selected units
/// and none can be undone.
class PartProperties final : public SelectionFollower {
 public:
  Ref<Toggle> flipXCheckbox;
  Ref<Toggle> xRayCheckbox;
  Ref<Toggle> groupCheckbox;
  Ref<Toggle> lockedToggle;
  Ref<Button> deleteButton;
  Ref<Button> duplicateButton;
  Ref<Button> stylePartButton;  ///< Its object has the style picker's PopupOpener.
  Ref<Button> scaleRotateBtn;
  Ref<Button> colorTint;
  Ref<Image> colorTintImage;
  MaterialPtr xRayMaterial;
  Ref<Object> scaleRotateSlidersPanel;
  Ref<Object> propertyButtonsPanel;
  Template ColorPickerTemplate;

  /// Swaps the buttons for the numeric panel, or back.
  void OnScaleRotateButtonClicked() const;

 private:
  void OnWake() override;
  void OnStart() override;
  void ShowSelection(const SelectableUnit* unit) override;
  void KeepUpWith(const SelectableUnit& unit) override;

  void PopulateProperties(const SelectableUnit& unit) const;
  void PopulateDefaultProperties() const;
  void ChangeAllInputsInteractable(bool interactable) const;
  void ActivateLineRendererInputsInteractable() const;

  static void OnFlipXInputChanged(bool isOn);
  void OnXrayInputChanged(bool isOn) const;
  static void OnGroupInputChanged(bool isOn);
  static void OnLockInputChanged(bool isOn);
  void StylePartButtonClicked() const;

  void OpenColorPickerPopUpForDrawingFill();
  static void ColorUpdating(Color color);
  void FinishedDrawingFillColor(Color color) const;

  Ref<SelectableUnit> tintSource;  ///< The sprite part selected last, whose colour the tint takes.
};

}  // namespace kastrell
