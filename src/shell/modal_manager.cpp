/*
 * Creates a dialog from a template, fills in its texts and opens it on the scene's canvas. The
 * OpenModal overloads differ only in the fill function they hand to Open, which does the shared
 * work and returns the dialog.
 */
#include "shell/modal_manager.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"

namespace kastrell {
namespace {

/// The label that got the text. Null when the template has none of that name.
Label* SetChildText(const Object& parent, std::string_view name, const std::string& text) {
  const Object* child = parent.FindChild(name);
  Label* label = child ? child->Get<Label>() : nullptr;
  if (label) label->SetText(text);
  return label;
}

}  // namespace

Ref<Object> ModalManager::OpenModal(const Template& modalTemplate, const std::string& titleText,
                                    const std::string& messageText) {
  return Open(modalTemplate, [&](const Object& dialog) {
    SetChildText(dialog, "Title Text", titleText);
    SetChildText(dialog, "Message Text", messageText);
  });
}

Ref<Object> ModalManager::OpenModal(const Template& modalTemplate, const std::string& headerText,
                                    const std::string& titleText, const std::string& messageText) {
  return Open(modalTemplate, [&](const Object& dialog) {
    Object* header = dialog.FindChild("Popup");
    // The header is switched on only if its title was found and set; otherwise it stays as the
    // template has it.
    if (header && SetChildText(*header, "Title", headerText)) header->SetActive(true);
    SetChildText(dialog, "Title Text", titleText);
    if (Label* message = SetChildText(dialog, "Message Text", messageText)) {
      message->style.weight = FontWeight::Bold;
    }
  });
}

Ref<Object> ModalManager::OpenModal(const Template& modalTemplate) {
  return Open(modalTemplate, [](const Object&) {});
}

void ModalManager::CloseModal(const Ref<Object>& modal) {
  // A null modal, or one without a Popup, is ignored.
  if (Popup* popup = modal ? modal->Get<Popup>() : nullptr) popup->Close();
}

Ref<Object> ModalManager::Open(const Template& modalTemplate,
                               const std::function<void(Object&)>& fill) {
  // Looked up by name only while the kept reference is empty, so later dialogs reuse the same
  // canvas.
  if (!canvas) {
    if (const Object* root = World::Find("Canvas")) canvas = root->Get<Canvas>();
  }
  if (!modalTemplate || !canvas) return nullptr;

  Object& dialog = modalTemplate.Instantiate(&canvas->Owner());
  dialog.SetActive(true);
  // The texts go in before the popup opens, so it never opens with the template's placeholders.
  // The template's root must carry a Popup.
  fill(dialog);
  Ref(dialog.Get<Popup>())->Open();
  return dialog;
}

}  // namespace kastrell
