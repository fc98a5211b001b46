/*
 * Numbers renderers as they are built, which settles drawing order among equals, lists them in a
 * roster while enabled, and manages whether a material is shared or their own.
 */
#include "engine/gfx/renderer.h"

#include "engine/core/roster.h"

namespace kastrell {
namespace {

struct Arrivals final : Service<Arrivals> {
  std::uint64_t count = 0;
};

}  // namespace

Renderer::Renderer() : arrival(++Arrivals::Instance().count) {}

void Renderer::SetSharedMaterial(MaterialPtr value) {
  material = value ? std::move(value) : MaterialPtr(Material::Default());
  // Giving back the renderer's own copy keeps it marked as its own; with another material,
  // OwnMaterial copies again.
  if (ownCopy.lock() != material) ownCopy.reset();
}

const MaterialPtr& Renderer::OwnMaterial() {
  if (ownCopy.expired()) ownCopy = material = std::make_shared<Material>(*material);
  return material;
}

Rect Renderer::WorldBounds() const {
  return LocalBounds().Transformed(GetTransform().WorldMatrix());
}

void Renderer::OnEnable() { Roster<Renderer>::Join(*this); }

void Renderer::OnDisable() { Roster<Renderer>::Leave(*this); }

}  // namespace kastrell
