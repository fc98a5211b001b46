#pragma once

#include "model/commands/i_command.h"
#include "model/parts_snapshot.h"

namespace kastrell {

/// One recorded step: each part it changed, as it stood before and after.
class PartsStep final : public ICommand {
 public:
  PartsStep(PartsSnapshot before, PartsSnapshot after)
      : before(std::move(before)), after(std::move(after)) {}

  void Execute() override { after.Restore(); }
  void Undo() override { before.Restore(); }
  void Redo() override { after.Restore(); }

 private:
  PartsSnapshot before;
  PartsSnapshot after;
};

}  // namespace kastrell
