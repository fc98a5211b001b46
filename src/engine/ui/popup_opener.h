#pragma once

#include "engine/core/component.h"
#include "engine/core/template.h"

namespace kastrell {

/// Opens a pop-up made from a template on its element's canvas. Subscribe OpenPopup to a click.
class PopupOpener final : public Component {
 public:
  explicit PopupOpener(Template popupTemplate = {}) : popupTemplate(std::move(popupTemplate)) {}

  Template popupTemplate;

  /// Does nothing while the one it opened last is still open.
  void OpenPopup();
  /// The one it opened last, for as long as that exists.
  Object* Current() const { return current.Get(); }

 private:
  Ref<Object> current;
};

}  // namespace kastrell
