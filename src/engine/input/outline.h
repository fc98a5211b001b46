#pragma once

#include <vector>

#include "engine/core/rect.h"

namespace kastrell {

struct Bitmap;

/// Closed paths. A point is inside when an odd number of them surround it, so they can cut holes.
class Outline {
 public:
  using Path = std::vector<Vec2>;

  Outline() = default;
  explicit Outline(std::vector<Path> paths);

  const std::vector<Path>& Paths() const { return paths; }
  const Rect& Bounds() const { return bounds; }
  bool Contains(Vec2 point) const;

 private:
  std::vector<Path> paths;
  Rect bounds;
};

/// The simplified outline of what is visible in a picture that is shown in `bounds`.
Outline TraceOutline(const Bitmap& bitmap, Rect bounds);

}  // namespace kastrell
