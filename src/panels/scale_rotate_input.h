#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "panels/selection_follower.h"

namespace kastrell {

/// Shows the selection's width scale, height scale and rotation, and lets the user type, slide or
/// step them. A group changes as a whole. Each entry is a step in the history: what one press
/// slides or steps, or what is typed until the field is left, and at the latest until the panel
/// closes.
class ScaleRotateInput final : public SelectionFollower {
 public:
  /// The controls for one number. The slider and buttons write the field, which applies it.
  struct Controls {
    Ref<InputField> inputField;
    Ref<Slider> inputSlider;
    Ref<Button> minusBtn;
    Ref<Button> plusBtn;
  };

  Controls scaleWidth;
  Controls scaleHeight;
  Controls rotation;

 private:
  void OnWake() override;
  void Update() override;
  void OnDisable() override;
  void ShowSelection(const SelectableUnit* unit) override;
  void KeepUpWith(const SelectableUnit& unit) override;

  void WireScale(const Controls& controls, int axis);
  void WireRotation();
  void PopulateProperties(const std::string& width, const std::string& height,
                          const std::string& angle) const;

  void OnScaleInputChanged(const Controls& controls, int axis);
  void OnRotationInputChanged();
  void ApplyEntry(const std::function<void(Transform&)>& change);
  /// Keeps the panel's own change from being written back over what the user is typing.
  void NotePlacement();

  Placement shownPlacement;
};

}  // namespace kastrell
