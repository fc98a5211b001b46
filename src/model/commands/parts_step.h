#pragma once

#include "model/commands/i_command.h"
#include "model/parts_snapshot.h"

namespace kastrell {

/// One recorded step: each unit it changed, parts and group holders, as it stood before and
/// after. A unit that is gone by the time it is undone or redone is passed over.
class PartsStep final : public ICommand {
 public:
  /// `serial` counts the steps recorded, this one included.
  PartsStep(PartsSnapshot before, PartsSnapshot after, int serial)
      : serial(serial),
        before(std::move(before)),
        after(std::move(after)),
        unitsLeft(this->before.Entries().size()) {}

  const int serial;

  void Execute() override { after.Restore(); }
  void Undo() override { before.Restore(); }
  void Redo() override { after.Restore(); }

  /// Counts off one of its units that is going. True once none is left to set.
  bool Forget() { return --unitsLeft == 0; }
  const PartsSnapshot& Before() const { return before; }

 private:
  PartsSnapshot before;
  PartsSnapshot after;
  size_t unitsLeft;
};

}  // namespace kastrell
