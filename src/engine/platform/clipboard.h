#pragma once

#include <string>

#include "engine/core/service.h"

namespace kastrell {

/// The system's clipboard, for text.
class Clipboard : public Service<Clipboard> {
 public:
  virtual ~Clipboard() = default;

  virtual std::string Text() const = 0;
  /// Throws std::runtime_error when the system refuses.
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace kastrell
