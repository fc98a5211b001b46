#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/color.h"

namespace kastrell {

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface is coloured. Materials that differ only in id and colour are drawn together.
struct Material {
  std::string id;  ///< Names the style; copies keep it.
  /// Empty for the plain picture, else a file under assets/shaders/ that defines
  /// `vec4 Shade(Surface s)` as surface.glsl describes.
  std::string shader;
  Color color = Color::white;  ///< Multiplies whatever the shader gives.
  std::array<Color, 4> palette{};
  Vec4 parameters{0};

  /// The plain material that every renderer starts with. Its id is "default".
  static const MaterialPtr& Default();

  bool operator==(const Material&) const = default;
};

}  // namespace kastrell
