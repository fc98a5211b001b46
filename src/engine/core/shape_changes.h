#pragma once

#include <cstdint>

namespace kastrell {

/// Counts every change to where objects are (a placement, a parent) and to the shapes that are hit
/// and framed (a collider's outline, size or state, a sprite's mirroring), so that what is worked
/// out from all of them can be kept for as long as the count stays.
class ShapeChanges {
 public:
  static std::uint64_t Count() { return count; }
  static void Note() { ++count; }

 private:
  static inline std::uint64_t count = 0;
};

}  // namespace kastrell
