#include "engine/ui/control_map.h"

#include <fmt/core.h>

#include "engine/ui/scroll_view.h"
#include "ui_fixture.h"

namespace kastrell {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class ControlMapTest : public UiFixture {
 protected:
  /// The line the map should hold for an element: its caption, and its place from the upper left.
  static std::string LineOf(std::string_view name, std::string_view caption) {
    const Rect rect = ScreenRect(Find(name));
    return fmt::format("/{}\t{}\t{:.0f} {:.0f} {:.0f} {:.0f}\n", name, caption, rect.min.x,
                       810 - rect.max.y, rect.Size().x, rect.Size().y);
  }

  Object& panel = Panel(canvas, "Panel", Anchor::TopLeft, Column{});
};

TEST_F(ControlMapTest, ListsWhatTakesThePointerInViewByPathAndCaption) {
  TextButton(panel, "Go", Icon::Add);
  TextButton(panel, "Away").Owner().SetActive(false);
  RectOf(panel).size.x = 200;
  ScrollView& view = ScrollArea(panel, "List", Column{});
  RectOf(view).maxSize.y = 180;
  for (int i = 0; i < 20; ++i) TextButton(view.content->Owner(), fmt::format("Row {}", i));
  Step();

  const std::string map = ControlMap::Describe(7);
  EXPECT_THAT(map, StartsWith("frame 7\n"));
  // The icon's glyph is no caption; the list's first row is its text.
  EXPECT_THAT(map, HasSubstr("/Panel" + LineOf("Go", "Go")));
  EXPECT_THAT(map, HasSubstr("/Content" + LineOf("Row 0", "Row 0")));
  EXPECT_THAT(map, Not(HasSubstr("Away")));
  EXPECT_THAT(map, Not(HasSubstr("Row 19")));
}

}  // namespace
}  // namespace kastrell
