#pragma once

#include <string>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/gl_object.h"

namespace kastrell {

/// The engine's vertex shader linked with a fragment shader from assets/shaders/.
class ShaderProgram {
 public:
  /// Joins the files and what they include, each once. Throws FileError when one is missing or
  /// the result does not compile.
  explicit ShaderProgram(const std::vector<std::string>& fragmentFiles);

  bool UsesTime() const { return time >= 0; }

  /// Makes the program current, with the uniforms for a batch of a list.
  void Use(const DrawList& list, const Batch& batch) const;

 private:
  GlObject gl{GlObject::Kind::Program};
  int viewSize = -1;
  int palette = -1;
  int parameters = -1;
  int time = -1;
};

}  // namespace kastrell
