#pragma once

#include <cstdint>
#include <memory>

namespace kastrell {

/// Owns one OpenGL name. It empties itself when Graphics ends, so that its holder may outlive the
/// context and be used again in the next one.
class GlObject {
 public:
  enum class Kind : std::uint8_t { Texture, Framebuffer, Buffer, VertexArray, Program };

  GlObject() = default;
  explicit GlObject(Kind kind);
  GlObject(GlObject&& other) noexcept = default;
  GlObject& operator=(GlObject&& other) noexcept;
  ~GlObject();

  /// Zero when empty.
  unsigned Name() const { return context.expired() ? 0 : name; }
  explicit operator bool() const { return Name() != 0; }

 private:
  Kind kind = Kind::Texture;
  unsigned name = 0;
  std::weak_ptr<const void> context;
};

}  // namespace kastrell
