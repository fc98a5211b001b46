#include "engine/gfx/camera.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/input/box_collider.h"
#include "engine/input/collider_pointer.h"
#include "engine/input/polygon_collider.h"
#include "support/app_fixture.h"

namespace kastrell {
namespace {

using ColliderTest = AppFixture;

struct PointerRecorder final : Component, ColliderPointerHandler {
  void OnPointerEnter() override { calls += "enter "; }
  void OnPointerExit() override { calls += "exit "; }

  std::string calls;
};

TEST_F(ColliderTest, ATracedOutlineHasHolesAndMirrorsWithItsSprite) {
  Bitmap picture = Bitmap::Filled({100, 100}, Color::white);
  for (int y = 10; y < 40; ++y) {
    for (int x = 10; x < 40; ++x) picture.Set(x, y, Color::clear);
  }
  Object& object = Object::Create("Plate");
  auto& renderer = object.Add<SpriteRenderer>();
  auto& collider = object.Add<PolygonCollider>();
  collider.outline = std::make_shared<Outline>(TraceOutline(picture, {{-1, -1}, {1, 1}}));

  EXPECT_EQ(collider.WorldBounds(), (Rect{{-1, -1}, {1, 1}}));
  EXPECT_FALSE(collider.Contains({-0.5f, 0.5f}));
  EXPECT_TRUE(collider.Contains({0.5f, 0.5f}));
  renderer.flipX = true;
  EXPECT_TRUE(collider.Contains({-0.5f, 0.5f}));
  EXPECT_FALSE(collider.Contains({0.5f, 0.5f}));

  // An outline off its pivot is found on the side it is mirrored to, and only there.
  collider.outline = std::make_shared<Outline>(
      TraceOutline(Bitmap::Filled({10, 10}, Color::white), {{0.25f, 0}, {1, 1}}));
  EXPECT_TRUE(collider.Contains({-0.5f, 0.5f}));
  EXPECT_FALSE(collider.Contains({0.5f, 0.5f}));
  renderer.flipX = false;
  renderer.flipY = true;
  EXPECT_TRUE(collider.Contains({0.5f, -0.5f}));
  EXPECT_FALSE(collider.Contains({0.5f, 0.5f}));
}

TEST_F(ColliderTest, TheTopmostDrawnWinsAndAGroupCountsAsItsTopMember) {
  Object& group = Object::Create("Group");
  Collider& groupBox = group.Add<BoxCollider>();
  auto& member = group.AddChild("Member").Add<SpriteRenderer>();
  Object& part = Object::Create("Part");
  part.Add<SpriteRenderer>().sortingOrder = 1;
  Collider& partBox = part.Add<BoxCollider>(Vec2(0), Vec2(1));

  EXPECT_EQ(Collider::At({0, 0}), &partBox);
  member.sortingOrder = 2;
  EXPECT_EQ(Collider::At({0, 0}), &groupBox);
  EXPECT_EQ(Collider::At({2, 0}), nullptr);
}

TEST_F(ColliderTest, HoverFollowsThePointerAndALiftedFingerPointsAtNothing) {
  Object::Create("Camera").Add<Camera>();
  Object& handle = Object::Create("Handle");
  handle.Add<BoxCollider>();
  std::string& calls = handle.Add<PointerRecorder>().calls;

  Press(ToScreen({0, 0}));
  MoveMouse(ToScreen({3, 0}));
  Release();
  EXPECT_EQ(std::exchange(calls, ""), "enter exit ");

  Tap(ToScreen({0, 0}));
  Step();
  EXPECT_EQ(calls, "enter exit ");
}

}  // namespace
}  // namespace kastrell
