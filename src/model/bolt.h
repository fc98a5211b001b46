#pragma once

#include "engine/core/component.h"
#include "model/i_interactable.h"

namespace kastrell {

class DustCover;

/// Slides back by half its width, opening the dust cover of its own weapon as it goes.
class Bolt final : public Component, public IInteractable {
 public:
  bool isOpen = false;

  void Interact() override;

 private:
  void OpenBolt();
  void CloseBolt();
  void Slide(float direction);
  DustCover* GetDustCover() const;
};

}  // namespace kastrell
