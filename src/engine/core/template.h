#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"

namespace kastrell {

/// A recipe for an object with its components and children.
struct Template {
  std::string name;
  std::function<void(Object&)> build;

  explicit operator bool() const { return static_cast<bool>(build); }

  /// Makes a copy named `name` + "(Clone)". Its components wake once it is complete.
  Object& Instantiate(Object* parent = nullptr) const;
};

}  // namespace kastrell
