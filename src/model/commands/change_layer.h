#pragma once

#include "engine/core/object.h"
#include "model/commands/i_command.h"

namespace kastrell {

/// A change of drawing order. Making the command applies it.
class ChangeLayer final : public ICommand {
 public:
  ChangeLayer(Object& objectTransform, int originalLayer, int newLayer);

  void Execute() override { SetOrder(newLayer); }
  void Undo() override;
  void Redo() override { Execute(); }

 private:
  /// True when that changed anything.
  bool SetOrder(int order) const;

  Ref<Object> objectTransform;
  int originalLayer;
  int newLayer;
};

}  // namespace kastrell
