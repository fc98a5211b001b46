#pragma once

namespace kastrell {

/// An on/off flag that keeps count of how many flags of its kind are on, so that a search for one
/// that is on can end at once when none is.
template <class Kind>
class CountedFlag {
 public:
  CountedFlag() = default;
  CountedFlag(const CountedFlag& other) { *this = static_cast<bool>(other); }
  CountedFlag& operator=(const CountedFlag& other) { return *this = static_cast<bool>(other); }
  ~CountedFlag() { *this = false; }

  CountedFlag& operator=(bool on) {
    if (on != isOn) onCount += on ? 1 : -1;
    isOn = on;
    return *this;
  }
  explicit operator bool() const { return isOn; }

  static int OnCount() { return onCount; }

 private:
  static inline int onCount = 0;
  bool isOn = false;
};

}  // namespace kastrell
