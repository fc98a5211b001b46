#include "engine/input/outline.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/bitmap.h"

namespace kastrell {
namespace {

constexpr int visibleAlpha = 32;
constexpr float tolerance = 1.5f;  ///< Pixels that a simplified path may stray.

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float lengthSquared = glm::dot(along, along);
  const float share = lengthSquared > 0 ? glm::dot(point - from, along) / lengthSquared : 0;
  return glm::distance(point, from + along * std::clamp(share, 0.f, 1.f));
}

/// Appends the points that matter, all but the last (Ramer-Douglas-Peucker).
void Simplify(std::span<const Vec2> points, Outline::Path& kept) {
  size_t farthest = 0;
  float greatestDistance = tolerance;
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const float distance = DistanceToSegment(points[i], points.front(), points.back());
    if (distance > greatestDistance) {
      farthest = i;
      greatestDistance = distance;
    }
  }
  if (farthest == 0) {
    kept.push_back(points.front());
    return;
  }
  Simplify(points.first(farthest + 1), kept);
  Simplify(points.subspan(farthest), kept);
}

/// Walks along the borders between visible and clear pixels. Corner (x, y) is the upper left one of
/// pixel (x, y).
class BorderTracer {
 public:
  explicit BorderTracer(const Bitmap& bitmap)
      : bitmap(bitmap), isLeftSideTraced(bitmap.rgba.size() / 4) {}

  /// Every border passes the left side of some visible pixel.
  std::vector<Outline::Path> TraceAll() {
    std::vector<Outline::Path> borders;
    for (int y = 0; y < bitmap.size.y; ++y) {
      const std::uint8_t* row = bitmap.rgba.data() + bitmap.Offset(0, y);
      bool wasVisible = false;
      for (int x = 0; x < bitmap.size.x; ++x) {
        const bool isVisible = row[x * 4 + 3] >= visibleAlpha;
        if (isVisible && !wasVisible && !isLeftSideTraced[Index({x, y})]) {
          borders.push_back(Follow({x, y}));
        }
        wasVisible = isVisible;
      }
    }
    return borders;
  }

 private:
  // Down, right, up, left: each a left turn from the one before.
  static constexpr std::array<IVec2, 4> steps{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
  static constexpr std::array<IVec2, 4> pixelAheadLeft{{{0, 0}, {0, -1}, {-1, -1}, {-1, 0}}};

  size_t Index(IVec2 pixel) const { return bitmap.Offset(pixel.x, pixel.y) / 4; }

  bool IsVisible(IVec2 pixel) const {
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < bitmap.size.x && pixel.y < bitmap.size.y &&
           bitmap.rgba[Index(pixel) * 4 + 3] >= visibleAlpha;
  }

  /// The corners at which the border turns, walked with the visible pixels on the left.
  Outline::Path Follow(IVec2 start) {
    Outline::Path turns;
    IVec2 corner = start;
    size_t heading = 0;
    do {
      if (heading == 0) isLeftSideTraced[Index(corner)] = true;
      corner += steps[heading];
      const size_t right = (heading + 3) % 4;
      if (IsVisible(corner + pixelAheadLeft[right])) {
        heading = right;
      } else if (!IsVisible(corner + pixelAheadLeft[heading])) {
        heading = (heading + 1) % 4;
      } else {
        continue;
      }
      turns.emplace_back(corner);
    } while (corner != start || heading != 0);
    return turns;
  }

  const Bitmap& bitmap;
  std::vector<bool> isLeftSideTraced;
};

}  // namespace

Outline::Outline(std::vector<Path> closedPaths) : paths(std::move(closedPaths)) {
  std::erase_if(paths, [](const Path& path) { return path.size() < 3; });
  if (paths.empty()) return;
  bounds = {paths[0][0], paths[0][0]};
  for (const Path& path : paths) {
    for (const Vec2 point : path) bounds = bounds.Including(point);
  }
}

bool Outline::Contains(Vec2 point) const {
  if (!bounds.Contains(point)) return false;
  bool isInside = false;
  for (const Path& path : paths) {
    Vec2 from = path.back();
    for (const Vec2 to : path) {
      if ((from.y > point.y) != (to.y > point.y) &&
          point.x < std::lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) {
        isInside = !isInside;
      }
      from = to;
    }
  }
  return isInside;
}

Outline TraceOutline(const Bitmap& bitmap, Rect bounds) {
  std::vector<Outline::Path> paths;
  for (Outline::Path& border : BorderTracer(bitmap).TraceAll()) {
    border.push_back(border.front());
    Outline::Path& path = paths.emplace_back();
    Simplify(border, path);
    for (Vec2& point : path) {
      const Vec2 share = point / Vec2(bitmap.size);
      point = bounds.min + Vec2(share.x, 1 - share.y) * bounds.Size();
    }
  }
  return Outline(std::move(paths));
}

}  // namespace kastrell
