#pragma once

#include <string>

#include "engine/core/object.h"

namespace kastrell {

/// Where the visible elements that take the pointer are, written out for whole-program tests so
/// that they find a control by its name or text rather than by a pixel. One line an element:
/// its path of names, tab, the text of its first label, tab, and its left, top, width and height
/// in window points from the upper left. The first line counts the frames shown so far.
class ControlMap {
 public:
  static std::string Describe(int framesShown);
  /// Replaces the file whole, so that a reader never sees half of it.
  static void Write(const std::string& path);

 private:
  static void DescribeTree(const Object& element, const std::string& parentPath,
                           std::string& lines);
};

}  // namespace kastrell
