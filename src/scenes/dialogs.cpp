/*
 * Builds three kinds of dialog with one function, whose two flags add a Cancel button and a corner
 * close button. Each control reports to the ModalUI on the root, which is where the code that
 * opens a dialog listens for the answer. The texts start empty.
 */
#include "scenes/dialogs.h"

#include "engine/ui/dismisser.h"
#include "scenes/widgets/widgets.h"
#include "shell/modal_ui.h"

namespace kastrell {
namespace {

void BuildDialog(Object& root, bool hasCancel, bool hasClose = false) {
  PopupCard(root, {460, 0}, Column{.gap = 12, .padding = 24});
  auto& modal = root.Add<ModalUI>();
  // Its control is the mildest way out that the dialog has: the close button if there is one, else
  // Cancel, else OK. That gives Cancel for an alert, OK for a plain notice and the close button
  // for a closable one.
  auto& dismisser = root.Add<Dismisser>();
  if (hasClose) {
    Button& close = SmallButton(root, Icon::Close, "Close", 32);
    // The root lays its children out in a column; without ignoresLayout the button would take a
    // place there instead of staying in the corner.
    RectOf(close).Place(Anchor::TopRight, {-8, -8}).ignoresLayout = true;
    close.OnClick.Subscribe(modal, &ModalUI::OnModalClose);
    dismisser.control = close;
  }

  // Only a dialog that is opened with a header shows this.
  Object& header = Box(root, "Popup", Column{.gap = 12});
  TextLabel(header, "Title", "", {.size = 22, .weight = FontWeight::Bold, .align = Align::Center});
  Divider(header);
  header.SetActive(false);

  TextLabel(root, "Title Text", "",
            {.size = 18, .weight = FontWeight::SemiBold, .align = Align::Center, .wraps = true});
  TextLabel(root, "Message Text", "",
            {.size = 14, .weight = FontWeight::Regular, .align = Align::Center, .wraps = true});

  Object& buttons =
      Box(root, "Buttons", Row{.gap = 12, .padding = {0, 12, 0, 0}, .justify = Align::Center});
  const auto bind = [&modal](Button& button, void (ModalUI::*answer)()) {
    RectOf(button).SetSize({140, 42});
    button.OnClick.Subscribe(modal, answer);
  };
  // Stays null in a dialog without Cancel, which the choice of the dismissing control relies on.
  Ref<Button> cancel;
  if (hasCancel) {
    cancel = TextButton(buttons, "Cancel");
    bind(*cancel, &ModalUI::OnModalCancel);
  }
  Button& ok = PrimaryButton(buttons, "OK");
  bind(ok, &ModalUI::OnModalOK);
  // A notice without a close control has only its OK to dismiss it.
  if (!dismisser.control) dismisser.control = cancel ? cancel : Ref<Button>(ok);
}

}  // namespace

Template AlertModalTemplate() {
  return {"AlertModal", [](Object& root) { BuildDialog(root, true); }};
}

Template NotificationModalTemplate() {
  return {"NotificationModal", [](Object& root) { BuildDialog(root, false); }};
}

// Carries the same template name as the plain notice, so the name does not tell the two apart.
Template ClosableNotificationModalTemplate() {
  return {"NotificationModal", [](Object& root) { BuildDialog(root, false, true); }};
}

}  // namespace kastrell
