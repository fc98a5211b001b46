/*
 * Checks which collider a point hits, against answers worked out by hand and, for random scenes,
 * by a plain search. In the random test one lambda adds shapes, another moves, alters or destroys
 * them, and after each round `Collider::At` has to agree with the search. Shapes are held by
 * `Ref`, which turns false once its object is gone, so dead entries have to be dropped or skipped.
 */
#include <random>

#include "engine/gfx/camera.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/input/box_collider.h"
#include "engine/input/circle_collider.h"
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
  // A hundred pixels span 2 units, so the hole runs from -0.8 to -0.2 in x and, counted from the
  // top, from 0.8 to 0.2 in y. Flipped, it moves to positive x.
  for (int y = 10; y < 40; ++y) {
    for (int x = 10; x < 40; ++x) picture.Set(x, y, Color::clear);
  }
  Object& object = Object::Create("Plate");
  auto& renderer = object.Add<SpriteRenderer>();
  auto& collider = object.Add<PolygonCollider>();
  collider.SetOutline(std::make_shared<Outline>(TraceOutline(picture, {{-1, -1}, {1, 1}})));

  EXPECT_EQ(collider.WorldBounds(), (Rect{{-1, -1}, {1, 1}}));
  EXPECT_FALSE(collider.Contains({-0.5f, 0.5f}));
  EXPECT_TRUE(collider.Contains({0.5f, 0.5f}));
  renderer.SetFlipX(true);
  EXPECT_TRUE(collider.Contains({-0.5f, 0.5f}));
  EXPECT_FALSE(collider.Contains({0.5f, 0.5f}));

  // An outline off its pivot is found on the side it is mirrored to, and only there.
  collider.SetOutline(std::make_shared<Outline>(
      TraceOutline(Bitmap::Filled({10, 10}, Color::white), {{0.25f, 0}, {1, 1}})));
  EXPECT_TRUE(collider.Contains({-0.5f, 0.5f}));
  EXPECT_FALSE(collider.Contains({0.5f, 0.5f}));
  renderer.SetFlipX(false);
  renderer.SetFlipY(true);
  EXPECT_TRUE(collider.Contains({0.5f, -0.5f}));
  EXPECT_FALSE(collider.Contains({0.5f, 0.5f}));
}

TEST_F(ColliderTest, TheTopmostDrawnWinsAndAGroupCountsAsItsTopMember) {
  Object& group = Object::Create("Group");
  Collider& groupBox = group.Add<BoxCollider>();
  // The group has a collider but no renderer, so its place in the order comes from this child: at
  // first it loses to the part's 1, and with 2 it wins.
  auto& member = group.AddChild("Member").Add<SpriteRenderer>();
  Object& part = Object::Create("Part");
  part.Add<SpriteRenderer>().sortingOrder = 1;
  Collider& partBox = part.Add<BoxCollider>(Vec2(0), Vec2(1));

  EXPECT_EQ(Collider::At({0, 0}), &partBox);
  member.sortingOrder = 2;
  EXPECT_EQ(Collider::At({0, 0}), &groupBox);
  EXPECT_EQ(Collider::At({2, 0}), nullptr);
}

// Hit tests search only the colliders filed near their point, and a collider is filed again
// only when told that it moved or changed. Whatever happens to the colliders and to the objects
// above them, the answer must be the one a search of every collider gives.
TEST_F(ColliderTest, AHitTestFindsWhatASearchOfEveryColliderFinds) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const auto uniform = [&](float from, float to) {
      return std::uniform_real_distribution<float>(from, to)(random);
    };
    // `count` must be at least 1, since 0 - 1 wraps round to the largest `size_t`.
    const auto pick = [&](size_t count) {
      return std::uniform_int_distribution<size_t>(0, count - 1)(random);
    };
    std::vector<Ref<Object>> objects;
    std::vector<Ref<Collider>> colliders;
    const auto add = [&] {
      // About a third of the shapes stand alone and the rest hang below others, so changes to a
      // parent have to reach them.
      Object* parent =
          objects.empty() || pick(3) == 0 ? nullptr : objects[pick(objects.size())].Get();
      Object& object = Object::Create("Shape", parent);
      object.transform.SetPosition({uniform(-60, 60), uniform(-60, 60), 0});
      auto& renderer = object.Add<SpriteRenderer>();
      renderer.sprite = Sprite::Solid();
      // Now and then one too big for a cell.
      const Vec2 size = pick(8) == 0 ? Vec2(uniform(40, 90)) : Vec2(uniform(1, 12), uniform(1, 12));
      switch (pick(3)) {
        case 0:
          colliders.emplace_back(&object.Add<BoxCollider>(Vec2(uniform(-2, 2)), size));
          break;
        case 1: {
          auto& circle = object.Add<CircleCollider>();
          circle.SetRadius(size.x / 2);
          colliders.emplace_back(&circle);
          break;
        }
        default: {
          const Rect bounds = Rect::Around(Vec2(uniform(-3, 3), uniform(-3, 3)), size);
          auto& polygon = object.Add<PolygonCollider>();
          polygon.SetOutline(std::make_shared<Outline>(
              TraceOutline(Bitmap::Filled({6, 6}, Color::white), bounds)));
          colliders.emplace_back(&polygon);
        }
      }
      objects.emplace_back(&object);
    };
    const auto change = [&] {
      // Must come first: an earlier change may have destroyed an object and those below it, and
      // the picks that follow use the entries unchecked.
      std::erase_if(objects, [](const auto& object) { return !object; });
      if (objects.empty()) return add();
      Object& object = *objects[pick(objects.size())];
      Transform& place = object.transform;
      switch (pick(9)) {
        case 0:
          return place.SetPosition({uniform(-60, 60), uniform(-60, 60), 0});
        case 1:
          return place.SetLocalRotation(FromEuler({0, 0, uniform(-180, 180)}));
        case 2:
          return place.SetLocalScale({uniform(-2, 2), uniform(0.2f, 2), 1});
        case 3: {
          Object* parent = objects[pick(objects.size())].Get();
          // The parent comes from the same list and may lie below the object. The object then
          // becomes a root, so that no circle of parents arises.
          if (parent->IsInside(object)) parent = nullptr;
          return pick(2) == 0 ? object.SetParent(parent) : object.SetParentKeepingLook(parent);
        }
        case 4:
          return object.Get<SpriteRenderer>()->SetFlipX(pick(2) == 0);
        case 5:
          return object.SetActive(!object.IsActiveSelf());
        case 6: {
          if (auto* box = object.Get<BoxCollider>()) return box->SetSize(Vec2(uniform(1, 50)));
          if (auto* circle = object.Get<CircleCollider>())
            return circle->SetRadius(uniform(0.5f, 25));
          return object.Get<SpriteRenderer>()->SetFlipY(pick(2) == 0);
        }
        case 7:
          return object.Get<Collider>()->SetEnabled(!object.Get<Collider>()->IsEnabled());
        default:
          return pick(3) == 0 ? object.DestroyNow() : add();
      }
    };
    // The reference answer. It goes through the colliders made for this seed, skips the destroyed,
    // the stopped and those that miss the point, and keeps the highest drawing order. Each shape
    // has a renderer of its own, so `Get<Renderer>()` finds one.
    const auto everyCollider = [&](Vec2 point) {
      Collider* topmost = nullptr;
      for (const auto& collider : colliders) {
        if (!collider || !collider->IsRunning() || !collider->Contains(point)) continue;
        const auto order = collider->Get<Renderer>()->Order();
        if (!topmost || order > topmost->Get<Renderer>()->Order()) topmost = collider.Get();
      }
      return topmost;
    };

    for (int i = 0; i < 60; ++i) add();
    for (int round = 0; round < 400; ++round) {
      for (size_t i = 1 + pick(3); i > 0; --i) change();
      for (int probe = 0; probe < 25; ++probe) {
        // Positions are drawn up to 60, but size, scale and parents can carry shapes further, so
        // the probes go to 90.
        const Vec2 point{uniform(-90, 90), uniform(-90, 90)};
        ASSERT_EQ(Collider::At(point), everyCollider(point)) << "round " << round;
      }
    }
    // `Collider::At` sees the whole scene while the search knows this seed's shapes alone, so
    // leftovers could make the next seed fail. Destroying the roots is enough, as the children go
    // with them.
    for (const auto& object : objects) {
      if (object && !object->Parent()) object->DestroyNow();
    }
  }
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

  // The finger lifts where it touched, still over the box, so the exit comes from its being gone
  // and not from a move.
  Tap(ToScreen({0, 0}));
  Step();
  EXPECT_EQ(calls, "enter exit ");
}

}  // namespace
}  // namespace kastrell
