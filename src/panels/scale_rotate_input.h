#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "model/commands/parts_step.h"
#include "panels/selection_follower.h"

namespace kastrell {

/// Shows the selection's width scale, height scale and rotation, and lets the user type, slide or
/// step them. A group changes as a whole. Each entry is a step in the history: the changes that one
/// number goes through until the user leaves its field, a slide among them, make one step.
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
  void ShowSelection(const SelectableUnit* unit) override;
  void KeepUpWith(const SelectableUnit& unit) override;

  void WireScale(const Controls& controls, int axis);
  void WireRotation();
  void PopulateProperties(const std::string& width, const std::string& height,
                          const std::string& angle) const;

  void OnScaleInputChanged(const Controls& controls, int axis);
  void OnRotationInputChanged();
  void ApplyEntry(const Controls& controls, const std::function<void(Transform&)>& change);
  void RecordEntry(const Controls& controls, PartsSnapshot before);
  /// Keeps the panel's own change from being written back over what the user is typing.
  void NotePlacement();

  Placement shownPlacement;
  // The step that the entry is making: its field, and the parts before and after it.
  const PartsStep* entryStep = nullptr;
  const InputField* entryField = nullptr;
  PartsSnapshot entryStart;
  PartsSnapshot entryEnd;
};

}  // namespace kastrell
