#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/shader_program.h"

namespace kastrell {

/// Turns draw lists into pixels with OpenGL.
class Rasterizer {
 public:
  Rasterizer();

  /// Into the bound framebuffer. True when a shader made the picture depend on the time.
  bool Draw(const DrawList& list);
  [[nodiscard]] Bitmap DrawOffscreen(const DrawList& list);

  /// A material's shader, compiled on first use. A faulty one is logged once and gives null.
  const ShaderProgram* FindShader(const std::string& shader);

 private:
  void Upload(const DrawList& list) const;
  const ShaderProgram& ProgramFor(const Batch& batch);

  GlObject vertexArray{GlObject::Kind::VertexArray};
  GlObject vertexBuffer{GlObject::Kind::Buffer};
  GlObject indexBuffer{GlObject::Kind::Buffer};
  Texture white{Bitmap::Filled({1, 1}, Color::white)};
  ShaderProgram flat{{"flat.glsl"}};
  ShaderProgram plain{{"plain.glsl"}};
  std::map<std::string, std::optional<ShaderProgram>> materialShaders;
};

}  // namespace kastrell
