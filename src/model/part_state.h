#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"

namespace kastrell {

/// How a part looks and moves, besides its place, its catalogue entry, its mesh and its material.
struct PartLook {
  struct SpriteLook {
    Color color;
    bool flipX = false;
    bool flipY = false;

    bool operator==(const SpriteLook&) const = default;
  };

  struct LineLook {
    float startWidth = 1;
    float endWidth = 1;
    Color startColor;
    Color endColor;
    bool loop = false;

    bool operator==(const LineLook&) const = default;
  };

  struct Box {
    Vec2 offset{0};
    Vec2 size{1};

    bool operator==(const Box&) const = default;
  };

  struct Circle {
    Vec2 offset{0};
    float radius = 0;

    bool operator==(const Circle&) const = default;
  };

  /// The state of a bolt, a dust cover or a folding grip.
  struct Mechanism {
    bool isOpen = false;
    std::optional<Quat> defaultRotation{};

    /// Null when the part has no moving part.
    [[nodiscard]] static std::optional<Mechanism> Of(const Object& part);
    void ApplyTo(const Object& part) const;
    bool operator==(const Mechanism&) const = default;
  };

  std::optional<SpriteLook> sprite;
  std::optional<LineLook> line;
  // A catalogue part's collider comes from its template; only a drawn shape carries its own.
  std::optional<Box> box;
  std::optional<Circle> circle;
  std::optional<Mechanism> mechanism;
  /// Of a free-hand stroke, which keeps it itself: the width it shows when selected.
  std::optional<float> strokeWidth;

  bool operator==(const PartLook&) const = default;
};

/// Whether a line or a stroke can have this width: the drawing toolbar's field holds sixteen digits
/// of hundredths, so nothing it sets is wider either way, and nothing else sets a width.
[[nodiscard]] bool IsSettableWidth(float width);

/// A part's look with its mesh and its material, held by value on the canvas and as indices
/// into the file's tables in a saved build.
template <class MeshHeld, class MaterialHeld>
struct PartStateWith : PartLook {
  std::optional<MeshHeld> mesh;
  std::optional<MaterialHeld> material;

  bool operator==(const PartStateWith&) const = default;
};

/// What a placed part carries besides its place and its catalogue entry. Duplicating, saving and
/// loading all go through it, so that a part's state is listed once. Its material is the one
/// shown, so in x-ray the x-ray material.
struct PartState : PartStateWith<Mesh, Material> {
  std::optional<std::vector<Vec3>> linePoints;

  [[nodiscard]] static PartState Of(const Object& part);
  bool operator==(const PartState&) const = default;
  /// Gives `part` what it has a component for; the rest of it stays as its template made it.
  void ApplyTo(Object& part) const;
};

}  // namespace kastrell
