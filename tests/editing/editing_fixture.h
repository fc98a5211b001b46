#pragma once

#include "editing/player_input_new.h"
#include "engine/core/world.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/input/box_collider.h"
#include "engine/input/polygon_collider.h"
#include "model/commands/command_manager.h"
#include "model/constants.h"
#include "model/i_drawable.h"
#include "model/tags.h"
#include "support/editor_fixture.h"

namespace kastrell {

/// Within a hundredth of a world unit, which is a fifth of a pixel.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

/// The editor scene, with plain shapes of known size to edit. Its helpers take world points.
class EditingFixture : public EditorFixture {
 public:
  static Camera& View() { return *Camera::Main(); }
  static PlayerInputNew& PlayerInput() { return Find<PlayerInputNew>("PlayerInput"); }
  static size_t HistorySize() { return CommandManager::Instance().Commands().size(); }
  static Vec3 PositionOf(const Component& component) { return component.GetTransform().Position(); }

  /// The selection frames in screen pixels, and where one around `unit` belongs.
  static const std::vector<Rect>& Frames() { return PlayerInput().selectionFrames->Frames(); }
  static Rect FrameOf(const SelectableUnit& unit) {
    return RendererBoundsInScreenSpace(*unit.Get<Collider>(), View());
  }

  static std::vector<SelectableUnit*> Selected() {
    std::vector<SelectableUnit*> units;
    for (const auto& unit : Selection().SelectedUnits) units.push_back(unit.Get());
    return units;
  }

  /// A part whose picture and collider are `bounds` about its pivot.
  SelectableUnit& AddBlock(Vec2 position, Rect bounds = Rect::Around({0, 0}, {8, 4})) {
    Object& block = AddPartObject(position);
    auto& renderer = block.Add<SpriteRenderer>();
    renderer.sprite = Sprite::Solid();
    renderer.sprite.bounds = bounds;
    return Finish(block);
  }

  /// A part traced like a catalogue part, so that its collider mirrors with its picture.
  SelectableUnit& AddTraced(Vec2 position, Rect bounds) {
    Object& part = AddPartObject(position);
    auto& renderer = part.Add<SpriteRenderer>();
    renderer.sprite = Sprite::Solid();
    renderer.sprite.bounds = bounds;
    part.Add<PolygonCollider>().SetOutline(
        std::make_shared<Outline>(TraceOutline(Bitmap::Filled({8, 8}, Color::white), bounds)));
    auto& unit = part.Add<SelectableUnit>();
    Step();
    return unit;
  }

  /// A drawn line, whose points are relative to `origin`.
  SelectableUnit& AddStroke(Vec2 origin, Vec2 from, Vec2 to) {
    Object& stroke = AddPartObject(origin);
    stroke.Add<LineRenderer>().points = {{from, 0}, {to, 0}};
    stroke.Add<Drawn>();
    return Finish(stroke);
  }

  /// Waits first, so that it is never the second half of a double click.
  void ClickAt(Vec2 point) {
    StepSeconds(0.3f);
    Click(ToScreen(point));
  }

  void DragBetween(Vec2 from, Vec2 to) {
    StepSeconds(0.3f);
    Drag(ToScreen(from), ToScreen(to));
  }

  /// From here on, the helpers below use a finger.
  void UseTouchLayout() {
    EditorFixture::UseTouchLayout();
    byFinger = true;
  }

  // With a finger in the touch layout, else with the mouse. Each waits first, as ClickAt does.
  void ClickOrTap(std::string_view name) { ClickOrTapOn(ScreenPosition(Find(name))); }
  void ClickOrTapAt(Vec2 point) { ClickOrTapOn(ToScreen(point)); }
  void DragOrSwipe(Vec2 from, Vec2 to) {
    StepSeconds(0.3f);
    byFinger ? TouchDrag(ToScreen(from), ToScreen(to)) : Drag(ToScreen(from), ToScreen(to));
  }

 private:
  void ClickOrTapOn(Vec2 position) {
    StepSeconds(0.3f);
    byFinger ? Tap(position) : Click(position);
  }

  bool byFinger = false;

  struct Drawn final : Component, IDrawable {
    void OnEndDrawing() override {}
    void SetColor(Color) override {}
  };

  static Object& AddPartObject(Vec2 position) {
    Object& object = World::FindWithTag(Tags::partContainer)->AddChild("Shape");
    object.SetTag(Tags::part);
    object.transform.SetPosition({position, 0});
    return object;
  }

  SelectableUnit& Finish(Object& object) {
    object.Add<BoxCollider>();
    auto& unit = object.Add<SelectableUnit>();
    Step();
    return unit;
  }
};

}  // namespace kastrell
