/*
 * Serves the default material as a reference to one shared pointer, so its callers share a single
 * object.
 */
#include "engine/gfx/material.h"

#include "engine/core/service.h"

namespace kastrell {
namespace {

struct DefaultMaterial final : Service<DefaultMaterial> {
  MaterialPtr material = std::make_shared<Material>(Material{.id = "default"});
};

}  // namespace

const MaterialPtr& Material::Default() { return DefaultMaterial::Instance().material; }

}  // namespace kastrell
