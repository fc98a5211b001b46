#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "engine/ui/ui_layout.h"

namespace kastrell {

/// Makes a template's root a centred card with a Popup. It never outgrows the canvas; a size of 0
/// on an axis fits the content.
Popup& PopupCard(Object& root, Vec2 size, const Arrangement& arrangement);

/// A row named "Top Bar" with the label "Title", for the top of a card without padding. Buttons
/// added to it stand on the right.
Object& TitleBar(Object& card, std::string title);

struct PopupParts {
  Popup& popup;
  Object& titleBar;
  Label& title;
  Button& closeButton;  ///< Named "Close". It closes the pop-up.
  Object& body;         ///< Takes the rest of the card.
};

/// A PopupCard with a title bar, a close button and a body.
PopupParts PopupFrame(Object& root, std::string title, Vec2 size,
                      const Arrangement& body = Column{.gap = 12, .padding = 16});

}  // namespace kastrell
