/*
 * Measures elements from their content upward and places them from the canvas root downward. Width
 * and Height take a fixed size or, failing that, the content's, recursing through nested layouts;
 * PlaceChildren then runs Arrange with the real room, and Place writes the results into each
 * UiRect. Sizes and offsets are in canvas units, multiplied by pixelsPerUnit for screen
 * rectangles. A parent must be placed before its children, since they read its size, scale and
 * screen rectangle.
 */
#include "engine/ui/layout_pass.h"

#include <algorithm>

#include "engine/gfx/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace kastrell {
namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();

UiRect* ShownRect(const Object& object) {
  return object.IsActiveSelf() ? object.Get<UiRect>() : nullptr;
}

const Padding& PaddingOf(const Arrangement& arrangement) {
  return std::visit([](const auto& kind) -> const Padding& { return kind.padding; }, arrangement);
}

float Gaps(size_t count, float gap) { return count > 1 ? static_cast<float>(count - 1) * gap : 0; }

// Everything but Start and End gets half the spare room, so a stretched child that its maxSize
// holds back ends up centred.
float AlignedOffset(Align align, float spare) {
  if (align == Align::Start) return 0;
  return align == Align::End ? spare : spare / 2;
}

// A size of its own wins over stretching. A ScrollView without one stretches whatever the
// alignment.
bool Stretches(const UiRect& rect, int axis, Align align) {
  return rect.size[axis] <= 0 && (align == Align::Stretch || rect.Get<ScrollView>());
}

}  // namespace

void LayoutPass::Run(const Canvas& canvas, const Object* wanted) {
  UiRect& root = RectOf(canvas);
  root.pixelsPerUnit = canvas.ScaleFactor();
  root.screenRect = Screen::Bounds();
  root.laidOutSize = Screen::Size() / root.pixelsPerUnit;
  root.isInView = true;
  LayoutPass(wanted).PlaceChildren(root, nullptr);
}

LayoutPass::Slots LayoutPass::SlotsOf(const UiRect& parent) {
  Slots slots;
  slots.reserve(parent.Owner().Children().size());
  for (const Object* child : parent.Owner().Children()) {
    UiRect* rect = ShownRect(*child);
    if (rect && !rect->ignoresLayout) slots.push_back({rect});
  }
  return slots;
}

float LayoutPass::Width(const UiRect& rect) {
  return std::min(rect.size.x > 0 ? rect.size.x : ContentWidth(rect), rect.maxSize.x);
}

float LayoutPass::Height(const UiRect& rect, float width) {
  return std::min(rect.size.y > 0 ? rect.size.y : ContentHeight(rect, width), rect.maxSize.y);
}

float LayoutPass::ContentWidth(const UiRect& rect) {
  if (const auto* view = rect.Get<ScrollView>()) return ContentWidth(*view->content);
  float width = 0;
  const auto* layout = rect.Get<UiLayout>();
  if (!layout) {
    for (Graphic* graphic : rect.graphics) width = std::max(width, graphic->PreferredWidth());
    return width;
  }

  const Slots slots = SlotsOf(rect);
  if (const auto* grid = std::get_if<Grid>(&layout->arrangement)) {
    // Three columns of 100 with a gap of 10 make 3 * 110 - 10 = 320. Without a set number, one
    // column is measured.
    width = static_cast<float>(std::max(grid->columns, 1)) * (grid->cell.x + grid->gap) - grid->gap;
  } else if (const auto* row = std::get_if<Row>(&layout->arrangement)) {
    width = Gaps(slots.size(), row->gap);
    for (const Slot& slot : slots) width += Width(*slot.rect);
  } else {
    for (const Slot& slot : slots) width = std::max(width, Width(*slot.rect));
  }
  return width + PaddingOf(layout->arrangement).Total().x;
}

float LayoutPass::ContentHeight(const UiRect& rect, float width) {
  if (const auto* view = rect.Get<ScrollView>()) return Height(*view->content, width);
  if (const auto* layout = rect.Get<UiLayout>()) {
    Slots slots = SlotsOf(rect);
    // Unlimited height makes this a pure measurement: nothing is stretched or distributed
    // downward, and the slots are thrown away.
    return Arrange(layout->arrangement, slots, {width, unlimited});
  }
  float height = 0;
  for (Graphic* graphic : rect.graphics) height = std::max(height, graphic->PreferredHeight(width));
  return height;
}

Vec2 LayoutPass::AnchoredSize(const UiRect& rect, Vec2 parentSize) {
  const Vec2 span = rect.anchor.max - rect.anchor.min;
  // On a spanned axis the size is a difference from the span: a full span of 400 with size -40
  // gives 360.
  const Vec2 spanned = span * parentSize + rect.size;
  Vec2 limit = rect.maxSize;
  if (rect.parentMargin >= 0) limit = glm::min(limit, parentSize - 2 * rect.parentMargin);

  const float width = std::min(span.x > 0 ? spanned.x : Width(rect), limit.x);
  const float height = std::min(span.y > 0 ? spanned.y : Height(rect, width), limit.y);
  return glm::max(Vec2(width, height), Vec2(0));
}

float LayoutPass::Arrange(const Arrangement& arrangement, Slots& slots, Vec2 room) {
  const Padding& padding = PaddingOf(arrangement);
  const Vec2 inner = glm::max(room - padding.Total(), Vec2(0));
  const float height =
      std::visit([&](const auto& kind) { return Arrange(kind, slots, inner); }, arrangement);
  for (Slot& slot : slots) slot.offset += Vec2(padding.left, padding.top);
  return height + padding.Total().y;
}

float LayoutPass::Arrange(const Row& row, Slots& slots, Vec2 room) {
  for (Slot& slot : slots) slot.size.x = Width(*slot.rect);
  Distribute(slots, 0, room.x, row.gap, row.justify);

  float tallest = 0;
  for (Slot& slot : slots) {
    const UiRect& rect = *slot.rect;
    const bool stretches = room.y != unlimited && Stretches(rect, 1, row.align);
    slot.size.y = stretches ? std::min(room.y, rect.maxSize.y) : Height(rect, slot.size.x);
    slot.offset.y = AlignedOffset(row.align, room.y - slot.size.y);
    tallest = std::max(tallest, slot.size.y);
  }
  return tallest;
}

float LayoutPass::Arrange(const Column& column, Slots& slots, Vec2 room) {
  for (Slot& slot : slots) {
    const UiRect& rect = *slot.rect;
    slot.size.x = std::min(Stretches(rect, 0, column.align) ? rect.maxSize.x : Width(rect), room.x);
    slot.size.y = Height(rect, slot.size.x);
    slot.offset.x = AlignedOffset(column.align, room.x - slot.size.x);
  }
  return Distribute(slots, 1, room.y, column.gap, column.justify);
}

float LayoutPass::Arrange(const Grid& grid, Slots& slots, Vec2 room) {
  constexpr float rounding = 0.01f;
  // Exactly three cells of 100 with gaps of 10 fit in 320: 330 / 110 = 3. The small addition keeps
  // a rounding error from losing the last column.
  const int fitting = static_cast<int>((room.x + grid.gap + rounding) / (grid.cell.x + grid.gap));
  const int columns = grid.columns > 0 ? grid.columns : std::max(fitting, 1);
  // Leftover width goes into the cells: a room of 350 with three columns gives a pitch of 120 and
  // cells 110 wide.
  const Vec2 pitch((room.x + grid.gap) / static_cast<float>(columns), grid.cell.y + grid.gap);

  int index = 0;
  for (Slot& slot : slots) {
    slot.size = pitch - grid.gap;
    slot.offset = Vec2(index % columns, index / columns) * pitch;
    ++index;
  }
  return slots.empty() ? 0 : slots.back().offset.y + grid.cell.y;
}

// Fits the slots into the room along one axis and sets their offsets. Spare room is shared by
// grow: with 300 of room, a gap of 10 and sizes 100 and 80, the spare 110 goes to the one that
// grows. Returns the length needed before fitting, which is what a measurement asks for.
float LayoutPass::Distribute(Slots& slots, int axis, float room, float gap, Align justify) {
  float needed = Gaps(slots.size(), gap);
  for (const Slot& slot : slots) needed += slot.size[axis];
  if (room == unlimited) return needed;

  float spare = room - needed;
  const auto share = [&](auto weightOf) {
    float total = 0;
    for (const Slot& slot : slots) total += weightOf(slot);
    if (total <= 0) return;
    // Fixed before the loop, because the loop updates spare by what each slot really took. Room
    // that a maxSize refuses stays spare and is left to justify.
    const float amount = spare / total;
    for (Slot& slot : slots) {
      const float size = std::clamp(slot.size[axis] + amount * weightOf(slot), 0.f,
                                    std::max(slot.rect->maxSize[axis], 0.f));
      spare -= size - std::exchange(slot.size[axis], size);
    }
  };
  if (spare >= 0) {
    share([](const Slot& slot) { return slot.rect->grow; });
  } else {
    share([axis](const Slot& slot) { return slot.rect->grow > 0 ? slot.size[axis] : 0; });
    // Text can wrap or be cut short, so in a row whatever only fits its content gives way next.
    if (axis == 0 && spare < 0) {
      share([](const Slot& slot) { return slot.rect->size.x > 0 ? 0 : slot.size.x; });
    }
  }

  float cursor = AlignedOffset(justify, std::max(spare, 0.f));
  for (Slot& slot : slots) {
    slot.offset[axis] = cursor;
    cursor += slot.size[axis] + gap;
  }
  return needed;
}

void LayoutPass::PlaceChildren(UiRect& parent, const Rect* clip) const {
  const Rect narrowed = clip ? clip->Intersection(parent.screenRect) : parent.screenRect;
  // The recursive calls below borrow this local rectangle. A parent that does not clip passes on
  // the clip it was given.
  if (parent.clipsChildren) clip = &narrowed;

  if (auto* view = parent.Get<ScrollView>()) {
    view->content->laidOutSize = AnchoredSize(*view->content, parent.laidOutSize);
    view->Settle();
  }

  const auto* layout = parent.Get<UiLayout>();
  if (layout) {
    Slots slots = SlotsOf(parent);
    Arrange(layout->arrangement, slots, parent.laidOutSize);
    for (const Slot& slot : slots) {
      // Offsets count downward and positions upward, hence the sign. A held element keeps its
      // position but still takes its size.
      if (!slot.rect->isHeld) slot.rect->Place(Anchor::TopLeft, {slot.offset.x, -slot.offset.y});
      Place(*slot.rect, parent, slot.size, clip);
    }
  }
  // Without a layout, every shown child goes by its anchors; with one, just those that ignore it.
  for (const Object* child : parent.Owner().Children()) {
    UiRect* rect = ShownRect(*child);
    if (!rect || (layout && !rect->ignoresLayout)) continue;
    Place(*rect, parent, AnchoredSize(*rect, parent.laidOutSize), clip);
  }
}

void LayoutPass::Place(UiRect& rect, const UiRect& parent, Vec2 size, const Rect* clip) const {
  rect.laidOutSize = size;
  rect.pixelsPerUnit = parent.pixelsPerUnit * rect.scale;
  // The element's own scale affects its size but not its position: at 2 pixels per parent unit and
  // scale 1.5, size 100 covers 300 pixels and position 10 moves it by 20.
  const Vec2 pivot = rect.ScreenAnchor(parent) + rect.position * parent.pixelsPerUnit;
  const Vec2 pixels = size * rect.pixelsPerUnit;
  rect.screenRect = Rect::FromSize(pivot - rect.anchor.pivot * pixels, pixels);
  rect.isInView = !clip || clip->Overlaps(rect.screenRect);

  if (rect.Owner().Children().empty()) return;
  // Below a skipped element, the rectangles and isInView flags keep their values from an earlier
  // pass, so readers must not take them as current.
  if (rect.isInView || (wanted && wanted->IsInside(rect.Owner()))) PlaceChildren(rect, clip);
}

}  // namespace kastrell
