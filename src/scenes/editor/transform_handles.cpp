/*
 * Creates the controller object for the transform handles and gives it a recipe for the bounding
 * box: four edges, four corners and a rotation knob on a stem, with each handle linked back to one
 * SpriteBounds. The box is built from a template, so its hit areas are settled beforehand by the
 * kind of input, mouse or touch. Sizes, colours, cursors and key behaviour go straight onto the
 * controller.
 */
#include "scenes/editor/transform_handles.h"

#include <fmt/core.h>

#include <limits>

#include "editing/handles/interactor.h"
#include "editing/handles/rotator.h"
#include "editing/handles/sprite_bounds.h"
#include "editing/handles/transform_interactor_controller.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/input/box_collider.h"
#include "engine/store/folders.h"
#include "engine/ui/canvas.h"
#include "model/theme_manager.h"
#include "scenes/widgets/theme.h"

namespace kastrell {

namespace {

// Handle sizes count half pixels, so a picture this large is as many pixels wide as its setting.
constexpr Vec2 pictureSize{2};

/// How many times the size of its picture a handle's hit area is. A fingertip covers far more than
/// a mouse pointer, so on a touch screen every hit area is at least 48 units of the interface.
struct HitAreas {
  float corner;
  float rotator;
};
// With the default sizes set in SetLooks, a corner's area is 12 * 1.5 = 18 wide and a rotator's 24
// * 1.25 = 30.
constexpr HitAreas mouseHits{.corner = 1.5f, .rotator = 1.25f};
// Here 22 * 2.2 = 48.4 and 34 * 1.5 = 51, so both stay above the 48 units. Lowering a factor or a
// default size means checking the product again.
constexpr HitAreas fingerHits{.corner = 2.2f, .rotator = 1.5f};

// Past the gap below the knob, to end behind it.
constexpr float stemReach = 1.7f;

std::shared_ptr<Texture> LoadPicture(std::string_view name) {
  return Texture::FromFile(Folders::Asset(fmt::format("pictures/{}.png", name)));
}

Sprite HandleSprite(std::string_view name) {
  return {LoadPicture(name), Rect::Around(Vec2(0), pictureSize)};
}

// Swapping the side's two components turns a direction across the box into one along the edge. For
// a side of (1, 0), end is (0, 0.5, 0), so the line runs upright and is one unit long.
void AddEdge(SpriteBounds& box, std::string name, Line::Position position) {
  Object& edge = box.Owner().AddChild(std::move(name));
  const Vec2 side = Line::SideOf(position);
  const Vec3 end{side.y / 2, side.x / 2, 0};
  edge.Add<LineRenderer>().points = {-end, end};
  edge.Add<BoxCollider>(Vec2(0), Vec2(1));
  box.lines.emplace_back(edge.Add<Line>(position))->spriteBounds = box;
}

// The reach widens the collider and not the picture: at 1.5 the hit area is 3 by 3 around a
// picture of 2 by 2.
void AddCorner(SpriteBounds& box, std::string name, Corner::Position position, float reach) {
  Object& corner = box.Owner().AddChild(std::move(name));
  corner.Add<SpriteRenderer>();
  corner.Add<BoxCollider>(Vec2(0), pictureSize * reach);
  box.corners.emplace_back(corner.Add<Corner>(position))->spriteBounds = box;
}

void AddRotator(SpriteBounds& box, float reach) {
  box.rotationParent = box.Owner().AddChild("RotationParent");
  auto& stem = box.rotationParent->AddChild("Stem").Add<LineRenderer>();
  stem.points = {{0, 0, 0}, {0, stemReach, 0}};

  Object& knob = box.rotationParent->AddChild("Rotator");
  // The highest order draws the knob over the stem, whose top ends behind it.
  knob.Add<SpriteRenderer>().sortingOrder = std::numeric_limits<int>::max();
  knob.Add<BoxCollider>(Vec2(0), pictureSize * reach);
  box.rotator = knob.Add<Rotator>();
  box.rotator->spriteBounds = box;
  box.rotator->lineRenderer = stem;
}

void BuildBox(Object& root, HitAreas hits) {
  auto& box = root.Add<SpriteBounds>();
  root.Add<Interactor>().spriteBounds = box;
  AddEdge(box, "LeftLine", Line::Position::Left);
  AddEdge(box, "RightLine", Line::Position::Right);
  AddEdge(box, "TopLine", Line::Position::Top);
  AddEdge(box, "BottomLine", Line::Position::Bottom);
  AddCorner(box, "TopLeftCorner", Corner::Position::TopLeft, hits.corner);
  AddCorner(box, "TopRightCorner", Corner::Position::TopRight, hits.corner);
  AddCorner(box, "BottomLeftCorner", Corner::Position::BottomLeft, hits.corner);
  AddCorner(box, "BottomRightCorner", Corner::Position::BottomRight, hits.corner);
  AddRotator(box, hits.rotator);
}

void SetLooks(TransformInteractorController& handles, bool isTouch) {
  handles.cornerSortingLayer = SortingLayer::Handles;
  handles.lineSortingLayer = SortingLayer::Handles;
  handles.rotationGizmoSortinglayer = SortingLayer::Handles;
  handles.cornerSprite = HandleSprite("handles/corner");
  handles.rotationSprite = HandleSprite("handles/rotate");
  handles.lineColor = ColorOf(Role::Selection);
  handles.hoverColor = ColorOf(Role::HoveredBox);
  // The hover colour is read again whenever the theme changes. The lambda keeps a reference to the
  // controller, which is also given as the subscriber.
  ThemeManager::Instance().OnThemeChanged.Subscribe(
      handles, [&handles](const auto&) { handles.hoverColor = ColorOf(Role::HoveredBox); });

  handles.defaultCornerWidth = handles.defaultCornerHeight = isTouch ? 22 : 12;
  handles.defaultRotationWidth = handles.defaultRotationHeight = isTouch ? 34 : 24;
  handles.defaultLineWidth = 4;
  // An edge's collider is one unit wide where a picture is two, so a grip of 96 comes to 48 units
  // for a finger, and 22 comes to 11 for a mouse.
  handles.lineGripWidth = isTouch ? 96 : 22;
  handles.defaultRotationLineLength = isTouch ? 0.6f : 0.45f;
}

void SetCursors(TransformInteractorController& handles) {
  handles.moveCursor = LoadPicture("cursors/move");
  handles.rotateCursor = LoadPicture("cursors/rotate");
  handles.resizeLeftRightCursor = LoadPicture("cursors/resize_left_right");
  handles.resizeTopBottomCursor = LoadPicture("cursors/resize_top_bottom");
  handles.resizeBottomLeftTopRightCursor = LoadPicture("cursors/resize_rising");
  handles.resizeTopLeftBottomRightCursor = LoadPicture("cursors/resize_falling");
}

}  // namespace

void AddTransformHandles(const EditorLayout& layout) {
  auto& handles = Object::Create("TransformHandles").Add<TransformInteractorController>();
  const HitAreas hits = layout.isTouch ? fingerHits : mouseHits;
  // The hit areas are captured by value, because the template can be built after this function's
  // local is gone.
  handles.boundingRectangleTemplate = {"BoundingRectangle",
                                       [hits](Object& root) { BuildBox(root, hits); }};
  handles.allowRotation = true;
  handles.unselectWhenClickingOutside = true;
  handles.preserveAspectRatioOnKeyHold = true;
  handles.aspectRatioKeys = {Key::LeftShift, Key::RightShift};
  handles.adjustSizeToZoom = true;
  handles.mainCamera = layout.camera;
  handles.canvas = layout.canvas->Get<Canvas>();
  // A touch screen has no pointer whose shape could change.
  handles.changeCursor = !layout.isTouch;
  SetLooks(handles, layout.isTouch);
  SetCursors(handles);
}

}  // namespace kastrell
