/*
 * Creates and deletes OpenGL names by kind, each tied to the context token of the Graphics that
 * was there at its making. Once that token has expired the object counts as empty, and its
 * destructor makes no OpenGL call.
 */
#include "engine/gfx/gl_object.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/gfx/graphics.h"

namespace kastrell {

GlObject::GlObject(Kind kind) : kind(kind), context(Graphics::Instance().ContextToken()) {
  switch (kind) {
    case Kind::Texture:
      glGenTextures(1, &name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &name);
      break;
    case Kind::Buffer:
      glGenBuffers(1, &name);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &name);
      break;
    case Kind::Program:
      name = glCreateProgram();
      break;
  }
}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
  // Swapping hands the old name to `other`, whose destructor deletes it if its context still
  // lives.
  std::swap(kind, other.kind);
  std::swap(name, other.name);
  std::swap(context, other.context);
  return *this;
}

GlObject::~GlObject() {
  if (!*this) return;
  switch (kind) {
    case Kind::Texture:
      glDeleteTextures(1, &name);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &name);
      break;
    case Kind::Buffer:
      glDeleteBuffers(1, &name);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &name);
      break;
    case Kind::Program:
      glDeleteProgram(name);
      break;
  }
}

}  // namespace kastrell
