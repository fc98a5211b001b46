#pragma once

#include <string>

#include "engine/core/service.h"
#include "engine/core/template.h"

namespace kastrell {

class Canvas;

/// Opens alerts and notices on the scene's "Canvas". Each way of opening gives the new dialog,
/// whose ModalUI reports the answer, or nothing when there is no template or no canvas.
class ModalManager final : public Service<ModalManager> {
 public:
  Ref<Object> OpenModal(const Template& modalTemplate, const std::string& titleText,
                        const std::string& messageText);
  /// With a header, and the message in bold.
  Ref<Object> OpenModal(const Template& modalTemplate, const std::string& headerText,
                        const std::string& titleText, const std::string& messageText);
  /// With the template's own texts.
  Ref<Object> OpenModal(const Template& modalTemplate);

  static void CloseModal(const Ref<Object>& modal);

 private:
  Ref<Object> Open(const Template& modalTemplate, const std::function<void(Object&)>& fill);

  Ref<Canvas> canvas;
};

}  // namespace kastrell
