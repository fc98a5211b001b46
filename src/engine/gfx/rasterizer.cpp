/*
 * Draws a draw list with OpenGL, into the bound framebuffer or into a bitmap. Draw clears the
 * target, uploads all vertices and indices at once, then goes through the batches in order and
 * gives each its texture, program and clip. Drawing offscreen binds a framebuffer of its own, runs
 * the same Draw and reads the pixels back before that framebuffer is deleted.
 */
#include "engine/gfx/rasterizer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <stdexcept>

#include "engine/core/guarded.h"
#include "engine/gfx/gl_pixels.h"

namespace kastrell {
namespace {

/// OpenGL takes places within a buffer as pointers.
const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  // Types other than float are normalised, so a tint byte of 255 reaches the shader as 1.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                        BufferOffset(offset));
}

template <class T>
void FillBuffer(GLenum target, const GlObject& buffer, const std::vector<T>& items) {
  glBindBuffer(target, buffer.Name());
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(),
               GL_STREAM_DRAW);
}

void Clear(const DrawList& list) {
  const Color color = list.background;
  glViewport(0, 0, list.size.x, list.size.y);
  // A scissor left on would limit the clear to its rectangle.
  glDisable(GL_SCISSOR_TEST);
  // Colours are premultiplied by alpha, to match the blend function that Draw sets.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClipTo(const Rect& clip) {
  const IVec2 corner = clip.min;
  const IVec2 size = clip.Size();
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

Rasterizer::Rasterizer() {
  glBindVertexArray(vertexArray.Name());
  // Must be bound before the attributes are described, since each one records the buffer bound at
  // that moment.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, pixel));
  DescribeAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
  DescribeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
  DescribeAttribute(3, 4, GL_FLOAT, offsetof(Vertex, position));
}

bool Rasterizer::Draw(const DrawList& list) {
  Clear(list);
  Upload(list);
  glDisable(GL_DITHER);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  bool usesTime = false;
  const Batch* previous = nullptr;
  size_t offset = 0;
  for (const Batch& batch : list.Batches()) {
    if (batch.indexCount == 0) continue;
    if (batch.texture) {
      batch.texture->Bind();
    } else if (!batch.shader.empty()) {
      // A material's shader may read a texture. Without this it would read whatever an earlier
      // batch left bound.
      white.Bind();
    }
    const ShaderProgram& program = ProgramFor(batch);
    program.Use(list, batch);
    usesTime |= program.UsesTime();
    // The first batch drawn sets its clip in any case, as the scissor rectangle may be left from
    // an earlier draw.
    if (!previous || previous->clip != batch.clip) ClipTo(batch.clip);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(offset));
    // In bytes, as batches lie back to back in the index buffer: 6 indices move it on by 24.
    // Skipped batches have none, so they do not upset it.
    offset += batch.indexCount * sizeof(DrawList::Index);
    previous = &batch;
  }
  glDisable(GL_SCISSOR_TEST);
  return usesTime;
}

Bitmap Rasterizer::DrawOffscreen(const DrawList& list) {
  const GlObject texture(GlObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, list.size.x, list.size.y);
  // Unbound so that no batch can read the texture while it is being drawn into.
  glBindTexture(GL_TEXTURE_2D, 0);
  // Deleting the framebuffer binds the window's again.
  const GlObject framebuffer(GlObject::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("The graphics card cannot draw a picture of that size");
  }

  Draw(list);
  Bitmap pixels = Bitmap::Filled(list.size, Color::clear);
  glReadPixels(0, 0, list.size.x, list.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
  return FromGlPixels(std::move(pixels));
}

const ShaderProgram* Rasterizer::FindShader(const std::string& shader) {
  const auto [entry, isNew] = materialShaders.try_emplace(shader);
  std::optional<ShaderProgram>& program = entry->second;
  // The entry exists before the program is built. A shader that fails to build therefore stays as
  // an empty entry, is not tried again on later draws, and gives null, on which ProgramFor falls
  // back to a built-in program.
  if (isNew) Guarded([&] { program.emplace(std::vector<std::string>{"surface.glsl", shader}); });
  return program ? &*program : nullptr;
}

void Rasterizer::Upload(const DrawList& list) const {
  // Bound first, because the vertex array records which index buffer is bound.
  glBindVertexArray(vertexArray.Name());
  FillBuffer(GL_ARRAY_BUFFER, vertexBuffer, list.Vertices());
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, list.Indices());
}

const ShaderProgram& Rasterizer::ProgramFor(const Batch& batch) {
  if (!batch.shader.empty()) {
    if (const ShaderProgram* program = FindShader(batch.shader)) return *program;
  }
  return batch.texture ? plain : flat;
}

}  // namespace kastrell
