/*
 * Shows the state of the selection in the property controls and applies changes of the controls to
 * the selected units. Showing a state uses SetIsOnWithoutNotify, so that it does not run the
 * handlers and change the units in turn. Selection events merely note which unit to take the tint
 * from, and ShowSelection reads it later. The handlers fetch the selection when they run, while
 * the colour picker's closing callback carries the tints from the moment of opening.
 */
#include "panels/part_properties.h"

#include <utility>

#include "engine/gfx/sprite_renderer.h"
#include "engine/ui/popup_opener.h"
#include "model/part_functions.h"
#include "model/selection_manager.h"
#include "model/settings_manager.h"
#include "panels/color_picker_popup.h"

namespace kastrell {
namespace {

UnitList Selection() { return PartFunctions::Instance().GetAllSelecteUnits(); }

bool IsOneSelected() { return SelectionManager::Instance().GetCountOfUnitsSelected() == 1; }

using Tints = std::vector<std::pair<Ref<SelectableUnit>, Color>>;

Tints SelectedTints() {
  Tints tints;
  for (const auto& unit : Selection()) {
    // A unit without a tint is left out, so that a cancel does not give it one.
    if (const auto tint = unit->Tint()) tints.emplace_back(unit, *tint);
  }
  return tints;
}

void Restore(const Tints& tints) {
  for (const auto& [unit, tint] : tints) {
    // The references are kept while the picker is open and may be empty by the time it is
    // cancelled.
    if (unit) unit->SetTint(tint);
  }
}

/// The first drawn shape's colour, else the last sprite's, else the tint chosen last.
Color StartingTint() {
  Color start = SettingsManager::Instance().DrawingFillColor;
  // Sprites overwrite the colour and let the loop go on, while the first unit without a sprite
  // ends it. A red sprite, a blue shape and a green sprite give blue; without the shape they give
  // green.
  for (const auto& [unit, tint] : SelectedTints()) {
    start = tint;
    if (!unit->Get<SpriteRenderer>()) break;
  }
  return start;
}

}  // namespace

void PartProperties::OnWake() {
  // This override replaces the base's method, so the base's own set-up has to be called.
  SelectionFollower::OnWake();
  // Which unit only: its colour is read once the frame's selecting is over.
  SelectionManager::Instance().OnPartSelected.Subscribe(*this, [this](const auto& args) {
    // A shape selected after a sprite does not replace it as the source.
    if (args.selectedPart->template Get<SpriteRenderer>()) tintSource = args.selectedPart;
  });
  flipXCheckbox->OnValueChanged.Subscribe(OnFlipXInputChanged);
  xRayCheckbox->OnValueChanged.Subscribe(*this, &PartProperties::OnXrayInputChanged);
  groupCheckbox->OnValueChanged.Subscribe(OnGroupInputChanged);
  lockedToggle->OnValueChanged.Subscribe(OnLockInputChanged);
  deleteButton->OnClick.Subscribe([] { PartFunctions::Instance().DestroySelectedPart(); });
  duplicateButton->OnClick.Subscribe([] { PartFunctions::Instance().DuplicateSelectedParts(); });
  stylePartButton->OnClick.Subscribe(*this, &PartProperties::StylePartButtonClicked);
  scaleRotateBtn->OnClick.Subscribe(*this, &PartProperties::OnScaleRotateButtonClicked);
  colorTint->OnClick.Subscribe(*this, &PartProperties::OpenColorPickerPopUpForDrawingFill);
}

void PartProperties::OnStart() {
  colorTintImage->color = SettingsManager::Instance().DrawingFillColor;
}

void PartProperties::ShowSelection(const SelectableUnit* unit) {
  // Taken and cleared together, so that a later refresh without new selecting leaves the shown
  // colour alone.
  const auto source = std::exchange(tintSource, nullptr);
  if (const auto* sprite = source ? source->Get<SpriteRenderer>() : nullptr) {
    colorTintImage->color = sprite->color;
  }
  if (!unit) {
    PopulateDefaultProperties();
    ChangeAllInputsInteractable(false);
    return;
  }
  // Several units or a group's holder get the full set even with shapes among them; the flip
  // handler passes over units without a sprite. A single drawn shape loses some of the controls,
  // and a single unit with nothing to draw loses the whole set.
  if (!IsOneSelected() || unit->isGroupedHolder || unit->Get<SpriteRenderer>()) {
    ChangeAllInputsInteractable(true);
  } else if (unit->GetRenderer()) {
    ActivateLineRendererInputsInteractable();
  } else {
    ChangeAllInputsInteractable(false);
  }
  PopulateProperties(*unit);
}

void PartProperties::KeepUpWith(const SelectableUnit& unit) {
  // Opening the style picker takes the x-ray view off.
  xRayCheckbox->SetIsOnWithoutNotify(unit.isXrayMaterial);
}

void PartProperties::PopulateProperties(const SelectableUnit& unit) const {
  const auto* sprite = unit.Get<SpriteRenderer>();
  // Several units may be flipped differently, so the box is ticked only for a single flipped
  // sprite.
  flipXCheckbox->SetIsOnWithoutNotify(IsOneSelected() && sprite && sprite->FlipX());
  xRayCheckbox->SetIsOnWithoutNotify(unit.isXrayMaterial);
  lockedToggle->SetIsOnWithoutNotify(unit.isLocked);
  groupCheckbox->SetIsOnWithoutNotify(PartFunctions::Instance().AreAllSelectedPartsInSameGrouped());
}

void PartProperties::PopulateDefaultProperties() const {
  flipXCheckbox->SetIsOnWithoutNotify(false);
  groupCheckbox->SetIsOnWithoutNotify(false);
}

void PartProperties::ChangeAllInputsInteractable(bool interactable) const {
  // The colour and the scale and rotate buttons are not in this list and keep their state.
  for (const auto& control :
       std::initializer_list<Ref<Control>>{flipXCheckbox, xRayCheckbox, lockedToggle, groupCheckbox,
                                           stylePartButton, deleteButton, duplicateButton}) {
    control->SetInteractable(interactable);
  }
}

void PartProperties::ActivateLineRendererInputsInteractable() const {
  // Switched on as a whole first, because the selection before may have switched the controls off.
  ChangeAllInputsInteractable(true);
  flipXCheckbox->SetInteractable(false);
  xRayCheckbox->SetInteractable(false);
  stylePartButton->SetInteractable(false);
}

void PartProperties::OnFlipXInputChanged(bool isOn) {
  for (const auto& unit : Selection()) {
    if (auto* sprite = unit->Get<SpriteRenderer>()) sprite->SetFlipX(isOn);
  }
}

void PartProperties::OnXrayInputChanged(bool isOn) const {
  for (const auto& unit : Selection()) {
    // In a mixed selection only the units in the other state are switched. This keeps each change
    // of material here paired with one return to the previous material.
    if (unit->isXrayMaterial == isOn) continue;
    isOn ? unit->ChangeMaterial(xRayMaterial) : unit->RevertToPreviousMaterial();
    unit->isXrayMaterial = isOn;
  }
}

void PartProperties::OnGroupInputChanged(bool isOn) {
  const auto& parts = PartFunctions::Instance();
  isOn ? parts.GroupSelectedParts() : parts.UnGroupParts();
}

void PartProperties::OnLockInputChanged(bool isOn) {
  const auto& parts = PartFunctions::Instance();
  isOn ? parts.LockPart() : parts.UnlockPart();
}

void PartProperties::StylePartButtonClicked() const {
  if (!SelectionManager::Instance().IsAnyUnitSelected()) return;
  Ref(stylePartButton->Get<PopupOpener>())->OpenPopup();
}

void PartProperties::OnScaleRotateButtonClicked() const {
  const bool showsNumbers = !scaleRotateSlidersPanel->IsActiveSelf();
  // The two panels take turns: after a click one is active and the other is not.
  scaleRotateSlidersPanel->SetActive(showsNumbers);
  propertyButtonsPanel->SetActive(!showsNumbers);
}

void PartProperties::OpenColorPickerPopUpForDrawingFill() {
  // The tints are copied now, because ColorUpdating recolours the units while the user is still
  // choosing. A cancel puts the copies back; a confirmed choice needs only to be remembered.
  const auto onChosen = [this, before = SelectedTints()](Color color, bool wasCancelled) {
    wasCancelled ? Restore(before) : FinishedDrawingFillColor(color);
  };
  OpenColorPicker(ColorPickerTemplate, {.initial = StartingTint(),
                                        .title = "Choose Tint Color",
                                        .onChanged = ColorUpdating,
                                        .onChosen = onChosen,
                                        .showsCanvas = true});
}

void PartProperties::ColorUpdating(Color color) {
  for (const auto& unit : Selection()) unit->SetTint(color);
}

void PartProperties::FinishedDrawingFillColor(Color color) const {
  colorTintImage->color = color;
  // StartingTint falls back on this colour when nothing selected has a tint.
  SettingsManager::Instance().DrawingFillColor = color;
}

}  // namespace kastrell
