/*
 * Turns edits of three number fields into changes of the selected units, and shows the units'
 * numbers in return. Sliders and step buttons only write a field's text; the field's handler
 * parses it, moves the slider silently and passes a change to ApplyEntry, which applies it to the
 * outermost units and records it. Selection changes and undo come back through Show, which
 * notifies nobody, so showing a number never edits a unit.
 */
#include "panels/scale_rotate_input.h"

#include <algorithm>
#include <cmath>

#include "editing/handles/transform_interactor.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "model/commands/command_manager.h"
#include "model/selection_manager.h"

namespace kastrell {
namespace {

using Controls = ScaleRotateInput::Controls;

std::string ScaleText(float scale) {
  const std::string text = FormatFixed(scale, 2);
  return text.size() == 4 && text.ends_with("00") ? text.substr(0, 1) : text;
}

// 90.00 becomes 90. In 12.50 the search finds nothing, and substr then keeps the whole text.
std::string RotationText(float degrees) {
  const std::string text = FormatFixed(degrees, 2);
  return text.substr(0, text.find(".00"));
}

/// Halves go to the even neighbour.
float RoundedToTenths(float value) {
  // Flooring leaves a fraction that is not negative, even below zero: 1.25 gives 1 + 2/10 = 1.2,
  // and -0.25 gives -1 + 8/10 = -0.2.
  const float whole = std::floor(value);
  return whole + std::nearbyint((value - whole) * 10) / 10;
}

void Show(const Controls& controls, const std::string& text) {
  controls.inputField->SetTextWithoutNotify(text);
  if (const auto value = ParsePlainDecimal(text)) {
    controls.inputSlider->SetValueWithoutNotify(*value);
  }
}

/// The field's number, to which the slider is moved.
std::optional<float> TakeEntry(const Controls& controls, float whenEmpty) {
  const std::string& text = controls.inputField->Text();
  // A cleared field counts as the neutral number, 1 for a scale and 0 for the rotation. Other text
  // that does not parse gives no value, and the callers then change nothing.
  const auto value = text.empty() ? whenEmpty : ParsePlainDecimal(text);
  // If the slider notified here, its handler would write the rounded number over the typed one,
  // turning 1.25 into 1.2.
  if (value) controls.inputSlider->SetValueWithoutNotify(*value);
  return value;
}

void WireSteps(const Controls& controls, float step, int decimals) {
  const auto stepBy = [field = controls.inputField, decimals](float change) {
    return [=] {
      // The step starts from the field's number, not the unit's: 1.25 and a step of 0.01 give
      // 1.26. Without a number to start from, the buttons do nothing.
      const auto value = ParsePlainDecimal(field->Text());
      if (value) field->SetText(FormatFixed(*value + change, decimals));
    };
  };
  controls.minusBtn->OnClick.Subscribe(stepBy(-step));
  controls.plusBtn->OnClick.Subscribe(stepBy(step));
}

/// What an entry changes: each selected unit, or the outermost group it belongs to, once. Only a
/// parent tagged as a group counts, so the part container is never changed.
UnitList OutermostSelected() {
  UnitList units;
  for (const auto& unit : SelectionManager::Instance().SelectedUnits.ToList()) {
    if (!unit) continue;
    const Ref<SelectableUnit> outermost = unit->Outermost();
    if (std::ranges::find(units, outermost) == units.end()) units.push_back(outermost);
  }
  return units;
}

void UpdateBoundingBox(const SelectableUnit& unit) {
  auto* handles = unit.Get<TransformInteractor>();
  if (!handles) return;
  handles->UnSelectWithoutNotify();
  handles->RecreateSelectionBox();
  handles->SelectWithoutNotify();
}

}  // namespace

void ScaleRotateInput::OnWake() {
  SelectionFollower::OnWake();
  // The axis indexes the scale vector: 0 is x and 1 is y. The z scale is never edited here.
  WireScale(scaleWidth, 0);
  WireScale(scaleHeight, 1);
  WireRotation();
  for (const Controls* controls : {&scaleWidth, &scaleHeight, &rotation}) {
    controls->inputField->OnEndEdit.Subscribe(
        *this, [](const auto&) { CommandManager::Instance().EndEntry(); });
  }
}

void ScaleRotateInput::Update() {
  // What a press changed ends with it: what is typed after it is another entry.
  if (Input::IsReleased(MouseButton::Left)) CommandManager::Instance().EndEntry();
}

void ScaleRotateInput::OnDisable() { CommandManager::Instance().EndEntry(); }

// The handlers keep a reference to `controls`, so it must be a member of the panel and not a
// temporary.
void ScaleRotateInput::WireScale(const Controls& controls, int axis) {
  controls.inputField->OnValueChanged.Subscribe(
      *this, [this, &controls, axis](const auto&) { OnScaleInputChanged(controls, axis); });
  controls.inputSlider->OnValueChanged.Subscribe(*this, [&controls](float value) {
    controls.inputField->SetText(FormatFixed(RoundedToTenths(value), 1));
  });
  WireSteps(controls, 0.01f, 2);
}

void ScaleRotateInput::WireRotation() {
  rotation.inputField->OnValueChanged.Subscribe(*this, &ScaleRotateInput::OnRotationInputChanged);
  rotation.inputSlider->OnValueChanged.Subscribe(
      *this, [this](float value) { rotation.inputField->SetText(FormatFixed(value, 0)); });
  WireSteps(rotation, 1, 0);
}

void ScaleRotateInput::ShowSelection(const SelectableUnit* unit) {
  if (!unit) {
    PopulateProperties("1", "1", "0");
  } else if (SelectionManager::Instance().GetCountOfUnitsSelected() > 1) {
    PopulateProperties("--", "--", "--");
  } else {
    const Transform& transform = unit->GetTransform();
    PopulateProperties(ScaleText(transform.LocalScale().x), ScaleText(transform.LocalScale().y),
                       RotationText(transform.EulerAngles().z));
  }
  // Without this, KeepUpWith would compare with an outdated placement and fill the fields again on
  // each frame.
  NotePlacement();
}

void ScaleRotateInput::KeepUpWith(const SelectableUnit& unit) {
  // Watching the unit rather than its handles also catches undo and redo.
  const Placement& now = unit.GetTransform().Local();
  // Only what the fields show is compared, so moving a unit does not refresh them.
  if (now.scale != shownPlacement.scale || now.rotation != shownPlacement.rotation) {
    ShowSelection(&unit);
  }
}

void ScaleRotateInput::PopulateProperties(const std::string& width, const std::string& height,
                                          const std::string& angle) const {
  Show(scaleWidth, width);
  Show(scaleHeight, height);
  Show(rotation, angle);
}

void ScaleRotateInput::OnScaleInputChanged(const Controls& controls, int axis) {
  const auto value = TakeEntry(controls, 1);
  if (!value) return;
  ApplyEntry([&](Transform& transform) {
    Vec3 scale = transform.LocalScale();
    // The number replaces the old scale on this axis: after an entry of 2, units with 1 and 3 both
    // have 2.
    scale[axis] = *value;
    transform.SetLocalScale(scale);
  });
}

void ScaleRotateInput::OnRotationInputChanged() {
  const auto value = TakeEntry(rotation, 0);
  if (!value) return;
  ApplyEntry([&](Transform& transform) {
    transform.SetEulerAngles({Vec2(transform.EulerAngles()), *value});
  });
}

void ScaleRotateInput::ApplyEntry(const std::function<void(Transform&)>& change) {
  CommandManager& history = CommandManager::Instance();
  // A press that begins now, such as that of a second slide, is another entry.
  if (Input::IsPressed(MouseButton::Left)) history.EndEntry();
  const UnitList units = OutermostSelected();
  // The snapshot has to come before the loop, since it holds the state that RecordEntry is given
  // as the one before the entry.
  const PartsSnapshot before = PartsSnapshot::Of(units);
  for (const auto& unit : units) {
    change(unit->GetTransform());
    UpdateBoundingBox(*unit);
  }
  history.RecordEntry(before);
  NotePlacement();
}

void ScaleRotateInput::NotePlacement() {
  if (ShownUnit()) shownPlacement = ShownUnit()->GetTransform().Local();
}

}  // namespace kastrell
