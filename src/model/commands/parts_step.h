#pragma once

#include "model/commands/i_command.h"
#include "model/parts_snapshot.h"

namespace kastrell {

/// One recorded step: each part it changed, as it stood before and after. It names parts only,
/// never a group holder, so grouping and ungrouping leave it true.
class PartsStep final : public ICommand {
 public:
  /// `serial` counts the steps recorded, this one included.
  PartsStep(PartsSnapshot before, PartsSnapshot after, int serial = 0)
      : serial(serial), before(std::move(before)), after(std::move(after)) {}

  const int serial;

  void Execute() override { after.Restore(); }
  void Undo() override { before.Restore(); }
  void Redo() override { after.Restore(); }

  /// Forgets a part that is gone; the other parts' entries stay.
  void Drop(const Object& part) {
    before.Drop(part);
    after.Drop(part);
  }
  bool IsEmpty() const { return before.IsEmpty() && after.IsEmpty(); }
  const PartsSnapshot& Before() const { return before; }

 private:
  PartsSnapshot before;
  PartsSnapshot after;
};

}  // namespace kastrell
