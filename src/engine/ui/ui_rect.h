#pragma once

#include <limits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/rect.h"

namespace kastrell {

class Graphic;

/// What a rectangle hangs on: a point or span of its parent and a point of its own, each as shares
/// from the lower left.
struct Anchor {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
  Vec2 pivot{0.5f};

  static constexpr Anchor At(float x, float y) { return {{x, y}, {x, y}, {x, y}}; }

  static const Anchor TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight;
  /// These span the whole parent, or one whole side of it.
  static const Anchor Fill, TopEdge, BottomEdge, LeftEdge, RightEdge;
};

inline constexpr Anchor Anchor::TopLeft = At(0, 1);
inline constexpr Anchor Anchor::Top = At(0.5f, 1);
inline constexpr Anchor Anchor::TopRight = At(1, 1);
inline constexpr Anchor Anchor::Left = At(0, 0.5f);
inline constexpr Anchor Anchor::Center = At(0.5f, 0.5f);
inline constexpr Anchor Anchor::Right = At(1, 0.5f);
inline constexpr Anchor Anchor::BottomLeft = At(0, 0);
inline constexpr Anchor Anchor::Bottom = At(0.5f, 0);
inline constexpr Anchor Anchor::BottomRight = At(1, 0);
inline constexpr Anchor Anchor::Fill{{0, 0}, {1, 1}, {0.5f, 0.5f}};
inline constexpr Anchor Anchor::TopEdge{{0, 1}, {1, 1}, {0.5f, 1}};
inline constexpr Anchor Anchor::BottomEdge{{0, 0}, {1, 0}, {0.5f, 0}};
inline constexpr Anchor Anchor::LeftEdge{{0, 0}, {0, 1}, {0, 0.5f}};
inline constexpr Anchor Anchor::RightEdge{{1, 0}, {1, 1}, {1, 0.5f}};

/// The place of an interface element, in canvas units with y upwards. Every element has one; its
/// Transform plays no part. The fields are read anew by each frame's layout.
class UiRect final : public Component {
 public:
  Anchor anchor;
  /// From the anchor to the pivot. A parent's UiLayout writes it, and the anchor TopLeft.
  Vec2 position{0};
  /// 0 on an axis fits the content. On an axis where the anchor spans, it is added to the span.
  Vec2 size{0};
  Vec2 maxSize{std::numeric_limits<float>::max()};
  /// Never larger than the parent less this on every side. Negative for no such limit.
  float parentMargin = -1;
  /// Its share of the room left in a row or column. It also gives way when room is short.
  float grow = 0;
  bool ignoresLayout = false;  ///< Placed by its anchor although the parent has a UiLayout.
  bool isHeld = false;         ///< Keeps its slot in a UiLayout but is not moved; drawn on top.

  // These hold for the descendants too.
  float scale = 1;  ///< About the pivot. Does not affect layout.
  float opacity = 1;
  bool takesHits = true;
  bool clipsChildren = false;

  UiRect& Place(const Anchor& newAnchor, Vec2 newPosition = {0, 0});
  UiRect& SetSize(Vec2 newSize);
  UiRect& SetGrow(float share = 1);

  /// In canvas units, as of the last layout.
  Vec2 LaidOutSize() const { return laidOutSize; }
  /// In pixels, as of the last layout.
  const Rect& ScreenRect() const { return screenRect; }
  float PixelsPerUnit() const { return pixelsPerUnit; }
  /// Whether the last layout found it within its clip.
  bool IsInView() const { return isInView; }

  /// Where the pivot is, in pixels.
  Vec2 ScreenPosition() const;
  void SetScreenPosition(Vec2 pixels);
  /// Makes it a child that covers exactly these pixels.
  void SetScreenRect(const Rect& pixels);

  /// Lays out the whole canvas at once, and this element even if it is out of view.
  void ForceLayout();

 private:
  friend class Control;
  friend class Graphic;
  friend class LayoutPass;
  friend class UiTree;

  UiRect* ParentRect() const;
  Vec2 ScreenAnchor(const UiRect& parent) const;

  std::vector<Graphic*> graphics;  ///< The running ones of this object.
  Vec2 laidOutSize{0};
  Rect screenRect;
  float pixelsPerUnit = 1;
  bool isInView = false;
  bool isDimmed = false;
};

/// The rectangle of an element, added when it has none.
inline UiRect& RectOf(Object& element) { return element.GetOrAdd<UiRect>(); }
inline UiRect& RectOf(const Component& part) { return RectOf(part.Owner()); }

/// A new child with a rectangle.
Object& AddElement(Object& parent, std::string name, const Anchor& anchor = Anchor::Center,
                   Vec2 size = {0, 0});

}  // namespace kastrell
