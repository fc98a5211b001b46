#include "model/bolt.h"

#include "engine/core/log.h"
#include "engine/gfx/sprite_renderer.h"
#include "model/dust_cover.h"

namespace kastrell {

void Bolt::Interact() { isOpen ? CloseBolt() : OpenBolt(); }

void Bolt::OpenBolt() {
  Slide(-1);
  if (DustCover* cover = GetDustCover()) {
    Log::Info("we have a dust cover!");
    if (!cover->IsOpen()) cover->OpenCover();
  }
}

void Bolt::CloseBolt() { Slide(1); }

void Bolt::Slide(float direction) {
  const float travel = Ref(Get<SpriteRenderer>())->sprite.bounds.Size().x / 2;
  GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vec3(direction * travel, 0, 0));
  isOpen = !isOpen;
}

DustCover* Bolt::GetDustCover() const {
  const Object* parent = Owner().Parent();
  if (!parent) return nullptr;
  const auto covers = parent->GetAllInTree<DustCover>();
  return covers.empty() ? nullptr : covers.front();
}

}  // namespace kastrell
