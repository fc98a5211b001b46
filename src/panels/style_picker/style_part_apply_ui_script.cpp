/*
 * Shows a style on icons of the selected parts and hands the final choice to PartFunctions. The
 * choice lives in a WeaponMaterial on each icon: CreatePreviewImage stores the part's own look
 * there, and Preview and PreviewUnchanged then switch between a style and that look. Both write to
 * every icon, which is why Apply can read the choice from the last one alone.
 */
#include "panels/style_picker/style_part_apply_ui_script.h"

#include <fmt/core.h>

#include <utility>

#include "engine/gfx/sprite_renderer.h"
#include "engine/ui/image.h"
#include "model/part_functions.h"

namespace kastrell {
namespace {

void Portray(const SpriteRenderer& renderer, const Object& icon) {
  Image& image = *icon.Get<Image>();
  WeaponMaterial& choice = *icon.Get<WeaponMaterial>();
  image.sprite = renderer.sprite;
  // The look is stored as the default as well, because Preview overwrites the image and
  // PreviewUnchanged needs the original to return to.
  image.material = choice.defaultMaterial = renderer.SharedMaterial();
  image.color = choice.defaultColor = renderer.color;
}

}  // namespace

void StylePartApplyUIScript::OnStart() {
  CreatePreviewImage(PartFunctions::Instance().GetAllSelecteUnits());
}

void StylePartApplyUIScript::CreatePreviewImage(UnitList units) {
  selectedUnits = std::move(units);
  if (selectedUnits.empty()) return;
  Object* row = nullptr;
  int rowCount = 0;
  for (const auto& unit : selectedUnits) {
    // Has to come before the renderer is portrayed, or the icon would store the x-ray material as
    // the part's own.
    if (std::exchange(unit->isXrayMaterial, false)) unit->RevertToPreviousMaterial();
    const auto* renderer = unit->Get<SpriteRenderer>();
    if (!renderer) continue;
    // An even count starts a new row, so three parts with sprites fill HorizontalGroup1 with two
    // icons and HorizontalGroup2 with one. Units without a renderer are skipped before this and
    // leave no gap.
    if (previews.size() % 2 == 0) {
      row = &previewRowTemplate.Instantiate(&*partPreviewImagePanel);
      row->name = fmt::format("HorizontalGroup{}", ++rowCount);
    }
    Portray(*renderer, AddPreview(*row));
  }
  // Drawn shapes have no preview, but something must still carry the choice.
  if (previews.empty()) AddPreview(*partPreviewImagePanel).SetActive(false);
  applyStyleButton->OnClick.Subscribe(*this, &StylePartApplyUIScript::Apply);
}

Object& StylePartApplyUIScript::AddPreview(Object& parent) {
  Object& icon = partPreviewIconTemplate.Instantiate(&parent);
  previews.emplace_back(icon.Add<WeaponMaterial>());
  return icon;
}

void StylePartApplyUIScript::Preview(const WeaponMaterialSO& style, Object& entry) const {
  for (const auto& choice : previews) {
    choice->weaponMaterialSO = &style;
    choice->resetDefault = false;
    Image& image = *choice->Get<Image>();
    image.material = style.GUImaterial;
    image.color = choice->matColor;
  }
  MarkChoice(entry, style.materialName);
}

void StylePartApplyUIScript::PreviewUnchanged(const std::string& name, Object& entry) const {
  for (const auto& choice : previews) {
    choice->resetDefault = true;
    Image& image = *choice->Get<Image>();
    image.material = choice->defaultMaterial;
    image.color = choice->defaultColor;
  }
  MarkChoice(entry, name);
}

void StylePartApplyUIScript::Apply() const {
  // There are no previews when nothing was selected, and the picker then just closes.
  if (!previews.empty()) {
    PartFunctions::Instance().ApplySelectedMaterial(&previews.back()->Owner(), selectedUnits);
  }
  ClosePopUp();
}

}  // namespace kastrell
