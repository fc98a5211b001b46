#pragma once

namespace kastrell {

/// Sets `field` to `value`, and tells whether that changed it.
template <class T>
bool Replace(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace kastrell
