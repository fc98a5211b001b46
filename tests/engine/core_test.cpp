/*
 * Checks component hooks, references, look-ups by type and tag, rosters, tasks, events and
 * transforms, with a few text helpers at the end. Small component classes serve as subjects; the
 * diary writes its hooks into a list of lines that the tests then compare or count. Destroy()
 * takes effect during the next step and DestroyNow() at once, which is why a Step() often stands
 * between a removal and the look at its result. Many expected lists are ordered, since the order
 * of the answers is part of what is checked.
 */
#include "engine/core/errors.h"
#include "engine/core/roster.h"
#include "engine/core/template.h"
#include "engine/core/text.h"
#include "engine/core/world.h"
#include "support/app_fixture.h"
#include "support/matchers.h"

namespace kastrell {
namespace {

using testing::ElementsAre;
using CoreTest = AppFixture;
using Lines = std::vector<std::string>;

class Diary final : public Component {
 public:
  // Owned by the test and written to until OnDestroy, so the list must outlive the diary.
  Lines* lines = nullptr;

  // Waits in two ways, half a second in a nested task and then for the next frame, so a test can
  // end the component during either.
  Task Count() {
    lines->emplace_back("first");
    co_await Pause();
    lines->emplace_back("second");
    co_await NextFrame();
    lines->emplace_back("third");
  }

 private:
  static Task Pause() { co_await Seconds(0.5f); }

  void OnWake() override { lines->emplace_back("wake"); }
  void OnEnable() override { lines->emplace_back("enable"); }
  void OnStart() override { lines->emplace_back("start"); }
  void OnDisable() override { lines->emplace_back("disable"); }
  void OnDestroy() override { lines->emplace_back("destroy"); }
};

// Sets the list inside the template, because OnWake already writes to it: the pointer has to be
// there before the first hook runs.
Diary& MakeDiary(Lines& lines) {
  return *Template{"Diary", [&](Object& object) { object.Add<Diary>().lines = &lines; }}
              .Instantiate()
              .Get<Diary>();
}

/// An interface that a component holds beside its first base, so that it sits at an offset.
class Named {
 public:
  virtual ~Named() = default;
  virtual std::string Name() const = 0;
};

class Stone final : public Component {};

class Lamp final : public Component, public Named {
 public:
  std::string Name() const override { return "lamp"; }
};

class Bell final : public Component, public Named {
 public:
  std::string Name() const override { return "bell " + std::to_string(weight); }
  // Read through a Named pointer: with a wrong offset the text would not end in 7.
  int weight = 7;
};

class Beacon final : public Component, public RosterPlace {
  void OnEnable() override { Roster<Beacon>::Join(*this); }
  void OnDisable() override { Roster<Beacon>::Leave(*this); }
};

class Ore : public Component {};
class Gold final : public Ore {};

TEST_F(CoreTest, LookUpsByInterfaceFindEachClassAtItsOwnPlaceEveryTime) {
  Object& first = Template{
      "First", [](Object& object) {
        object.Add<Stone>();
        object.Add<Lamp>();
      }}.Instantiate();
  Object& second = Template{
      "Second", [](Object& object) {
        object.Add<Bell>();
        object.Add<Gold>();
      }}.Instantiate();
  // Asked twice, so that the second answer comes from what the first learnt of each class.
  for (int round = 0; round < 2; ++round) {
    // Named is the second base, so its pointer differs from the component's own; the cast gives
    // the address that the look-up has to reach.
    ASSERT_EQ(first.Get<Named>(), static_cast<Named*>(first.Get<Lamp>()));
    EXPECT_EQ(first.Get<Named>()->Name(), "lamp");
    ASSERT_EQ(second.Get<Named>(), static_cast<Named*>(second.Get<Bell>()));
    EXPECT_EQ(second.Get<Named>()->Name(), "bell 7");
    EXPECT_EQ(first.Get<Ore>(), nullptr);
    EXPECT_EQ(second.Get<Ore>(), second.Get<Gold>());
    EXPECT_THAT(first.GetAll<Named>(), ElementsAre(static_cast<Named*>(first.Get<Lamp>())));
  }
}

TEST_F(CoreTest, ComponentLivesThroughItsHooksAndItsReferencesNoticeTheEnd) {
  Lines lines;
  const Ref<Diary> diary = MakeDiary(lines);
  diary->Owner().SetTag("Book");
  Step();
  diary->Owner().Destroy();
  EXPECT_EQ(World::CountWithTag("Book"), 1);
  Step();

  EXPECT_THAT(lines, ElementsAre("wake", "enable", "start", "disable", "destroy"));
  EXPECT_EQ(World::CountWithTag("Book"), 0);
  // A reference to something destroyed and one that was never set fail with different errors.
  EXPECT_THROW(diary->Owner(), DestroyedObjectError);
  EXPECT_THROW(Ref<Diary>()->Owner(), MissingReferenceError);
}

TEST_F(CoreTest, EndOfASceneRunsEveryHookAndSparesWhatIsKept) {
  Lines lines;
  Object& kept = Object::Create("Kept");
  kept.KeepAcrossScenes();
  const Ref<Diary> keptDiary = MakeDiary(lines);
  keptDiary->Owner().SetParent(&kept);
  std::vector<Ref<Object>> ended;
  std::vector<Ref<Diary>> endedDiaries;
  for (int i = 0; i < 3; ++i) {
    Diary& diary = MakeDiary(lines);
    Object& shelf = Object::Create("Shelf");
    // The last entry of ended is the previous diary's object, so the three diaries hang in one
    // chain under the first shelf, and the other two shelves stay empty roots.
    diary.Owner().SetParent(i == 0 ? &shelf : &ended.back()->AddChild("Deeper"));
    ended.insert(ended.end(), {&shelf, &diary.Owner()});
    endedDiaries.emplace_back(diary);
  }
  Step();
  lines.clear();

  World::Instance().EndScene();

  // The kept diary would make it four.
  EXPECT_EQ(std::ranges::count(lines, "disable"), 3);
  EXPECT_EQ(std::ranges::count(lines, "destroy"), 3);
  EXPECT_TRUE(std::ranges::none_of(ended, [](const Ref<Object>& each) { return bool(each); }));
  EXPECT_TRUE(
      std::ranges::none_of(endedDiaries, [](const Ref<Diary>& each) { return bool(each); }));
  EXPECT_TRUE(keptDiary && keptDiary->IsRunning());
  EXPECT_THAT(World::Instance().Roots(), ElementsAre(&kept));
  kept.DestroyNow();  // before its diary's lines go
}

TEST_F(CoreTest, DestroyedTreesLeaveTheTagsOfTheRestInTheirOrder) {
  // Shelves of books, every other one switched off, and a loose book between them.
  std::vector<Object*> shelves;
  std::vector<Object*> kept;
  for (int i = 0; i < 3; ++i) {
    Object& shelf = Object::Create("Shelf " + std::to_string(i));
    shelf.SetTag("Shelf");
    shelves.push_back(&shelf);
    for (int j = 0; j < 4; ++j) {
      Object& book = Object::Create("Book", &shelf);
      book.SetTag("Book");
      book.SetActive(j % 2 == 0);
      // Switched-off books are not found by tag, so books 0 and 2 of the middle shelf are
      // expected, ahead of the loose book made after them.
      if (i == 1 && j % 2 == 0) kept.push_back(&book);
    }
    Object& loose = Object::Create("Loose");
    loose.SetTag("Book");
    kept.push_back(&loose);
  }
  shelves[0]->DestroyNow();
  shelves[2]->Destroy();
  Step();

  EXPECT_EQ(World::FindAllWithTag("Book"), kept);
  EXPECT_EQ(World::FindAllWithTag("Shelf"), std::vector{shelves[1]});
}

// Tag look-ups and children lose many objects at once when a big build is deleted.
TEST_F(CoreTest, LookUpsAndChildrenKeepTheirOrderThroughManyRemovals) {
  Object& shelf = Template{"Shelf", [](Object&) {}}.Instantiate();
  std::vector<Object*> books;
  for (int i = 0; i < 12; ++i) {
    books.push_back(
        &Template{"Book", [](Object& book) { book.SetTag("Book"); }}.Instantiate(&shelf));
  }
  // Leaves 3, 5, 8, 10 and 11. Book 5 is then switched off, which takes it out of the tag look-ups
  // but not out of the shelf's children.
  for (const int gone : {0, 1, 2, 4, 6, 7, 9}) books[gone]->Destroy();
  books[5]->SetActive(false);
  Step();

  EXPECT_THAT(shelf.Children(), ElementsAre(books[3], books[5], books[8], books[10], books[11]));
  EXPECT_THAT(World::FindAllWithTag("Book"), ElementsAre(books[3], books[8], books[10], books[11]));
  EXPECT_EQ(World::FindWithTag("Book"), books[3]);
  books[3]->SetActive(false);
  // Switching a book on puts it at the end of the tag order, not back in its old place.
  books[5]->SetActive(true);
  EXPECT_EQ(World::FindWithTag("Book"), books[8]);
  EXPECT_THAT(World::FindAllWithTag("Book"), ElementsAre(books[8], books[10], books[11], books[5]));
  EXPECT_EQ(World::CountWithTag("Book"), 4);
}

TEST_F(CoreTest, RosterKeepsTheOrderOfEnablingThroughGapsClosedAndMembersBack) {
  std::vector<Beacon*> beacons;
  for (int i = 0; i < 8; ++i) beacons.push_back(&Object::Create("Beacon").Add<Beacon>());
  const auto switchOff = [&](std::initializer_list<int> which) {
    for (const int i : which) beacons[i]->Owner().SetActive(false);
  };
  switchOff({1, 2});
  ASSERT_THAT(Roster<Beacon>::All(),
              ElementsAre(beacons[0], beacons[3], beacons[4], beacons[5], beacons[6], beacons[7]));
  // Those that moved up when the gaps closed leave from where they are now.
  switchOff({4, 6});
  // The roster is now 0, 3, 5, 7. Beacon 2 joins behind 7, and once 7 is gone the order is 0, 3,
  // 5, 2.
  beacons[2]->Owner().SetActive(true);
  beacons[7]->Destroy();
  Step();
  EXPECT_THAT(Roster<Beacon>::All(), ElementsAre(beacons[0], beacons[3], beacons[5], beacons[2]));
}

TEST_F(CoreTest, TaskWaitsForAnotherAndEndsWithItsComponent) {
  Lines lines;
  Diary& diary = MakeDiary(lines);
  Step();
  lines.clear();
  diary.StartTask(diary.Count());
  StepSeconds(0.4f);
  EXPECT_THAT(lines, ElementsAre("first"));
  // The pause ends at 0.5 seconds, within 0.2 of the 0.4 already passed.
  ASSERT_TRUE(StepUntil([&] { return lines.size() == 2; }, 0.2f));
  // Comes while Count waits for the next frame, so its third line must never be written.
  diary.DestroyNow();
  Step(2);
  EXPECT_THAT(lines, ElementsAre("first", "second", "disable", "destroy"));
}

TEST_F(CoreTest, EventSkipsHandlersThatLeaveOrJoinWhileItIsRaised) {
  Event<> event;
  std::string calls;
  Object& leaving = Object::Create("Leaving");
  Object& dying = Object::Create("Dying");
  event.Subscribe([&] {
    calls += 'a';
    event.Unsubscribe(leaving);
    dying.DestroyNow();
    event.Subscribe([&] { calls += 'd'; });
  });
  event.Subscribe(leaving, [&] { calls += 'b'; });
  event.Subscribe(dying, [&] { calls += 'c'; });
  // The first raise runs the first handler alone: b and c have left, and d has joined too late.
  // The second runs a and the d added by the first, which makes aad.
  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, "aad");
}

TEST_F(CoreTest, ChildKeepsItsLookOutOfAStretchedTurnedOrFlatParent) {
  // Besides a plain stretch, these mirror the parent, flatten its depth or take away its width;
  // the tilt of 180 degrees turns the child's back to the viewer.
  for (const Vec3 scale : {Vec3(3, 0.5f, 1), Vec3(-2, 1, 1), Vec3(2, -1, 0), Vec3(0, 1, 1)}) {
    for (const float tilt : {0.f, 180.f}) {
      Object& parent = Object::Create("Parent");
      parent.transform.SetLocal({{1, 2, 0}, FromEuler({0, 0, 30}), scale});
      Object& child = parent.AddChild("Child");
      child.transform.SetLocal({{4, -1, 0}, FromEuler({tilt, 0, 50}), {-1, 2, 1}});
      const Vec3 corner = child.transform.PointToWorld({2, 3, 0});

      child.SetParentKeepingLook(nullptr);
      EXPECT_THAT(child.transform.PointToWorld({2, 3, 0}), IsAt(corner.x, corner.y));
    }
  }
}

TEST(TextTest, NumbersMustBeFiniteAndSearchIsCaseBlind) {
  for (const char* text : {"", "--", "nan", "inf", "1e99", "1x", "+-1"})
    EXPECT_FALSE(ParseFloat(text)) << text;
  EXPECT_EQ(ParseFloat(" +1.5 "), 1.5f);
  // Rounding gives zero, which must not keep the minus sign.
  EXPECT_EQ(FormatFixed(-0.001f, 2), "0.00");
  EXPECT_TRUE(ContainsIgnoringCase("Große Ära", "ära"));
  // The byte 0xFF cannot occur in UTF-8, so it turns into the replacement character.
  EXPECT_EQ(DecodeUtf8("a\xFF"), U"a\uFFFD");
}

}  // namespace

}  // namespace kastrell
