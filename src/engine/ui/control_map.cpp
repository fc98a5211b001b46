/*
 * Lists the elements that take the pointer, canvas by canvas from back to front and parents before
 * their children. Write stores that list through a second file and a rename.
 */
#include "engine/ui/control_map.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/gfx/screen.h"
#include "engine/platform/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"

namespace kastrell {
namespace {

std::string FirstText(const Object& element) {
  for (const Label* label : element.GetAllInTree<Label>()) {
    // Skips icon labels in favour of a later caption; an element with neither gets an empty text.
    if (label->Text().empty() || label->style.weight == FontWeight::Icons) continue;
    std::string text = label->Text();
    std::ranges::replace(text, '\n', ' ');  // One line an element.
    return text;
  }
  return {};
}

}  // namespace

std::string ControlMap::Describe(int framesShown) {
  std::string lines = fmt::format("frame {}\n", framesShown);
  for (const Canvas* canvas : Canvas::BackToFront()) DescribeTree(canvas->Owner(), {}, lines);
  return lines;
}

void ControlMap::DescribeTree(const Object& element, const std::string& parentPath,
                              std::string& lines) {
  const UiRect* rect = element.IsActive() ? element.Get<UiRect>() : nullptr;
  // Ends the walk for the whole subtree, so children of an inactive, unseen or hit-ignoring
  // element are not listed either.
  if (!rect || !rect->IsInView() || !rect->takesHits) return;
  const std::string path = parentPath.empty() ? element.name : parentPath + '/' + element.name;
  if (element.Get<PointerHandler>()) {
    // Screen pixels count from the lower left; the window's points from the upper left.
    const float scale = Window::Instance().DisplayScale();
    const Rect& pixels = rect->ScreenRect();
    // On a screen 1200 pixels high at scale 2, a rectangle from y 1000 to 1100 has its top at
    // (1200 - 1100) / 2 = 50 points.
    const Vec2 topLeft = Vec2(pixels.min.x, Screen::Size().y - pixels.max.y) / scale;
    const Vec2 size = pixels.Size() / scale;
    lines += fmt::format("{}\t{}\t{:.0f} {:.0f} {:.0f} {:.0f}\n", path, FirstText(element),
                         topLeft.x, topLeft.y, size.x, size.y);
  }
  for (const Object* child : element.Children()) DescribeTree(*child, path, lines);
}

void ControlMap::Write(const std::string& path) {
  // One count for all paths, raised by each call.
  static int framesShown = 0;
  const std::string beside = path + ".part";
  // The unnamed stream is closed at the end of this statement, so the text is written out before
  // the rename.
  std::ofstream(beside, std::ios::binary | std::ios::trunc) << Describe(++framesShown);
  std::error_code ignored;  // A test that cannot read it fails on its own.
  std::filesystem::rename(beside, path, ignored);
}

}  // namespace kastrell
