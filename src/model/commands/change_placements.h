#pragma once

#include <vector>

#include "engine/core/object.h"
#include "model/commands/i_command.h"

namespace kastrell {

/// Several objects placed anew in one step. A dissolved group hands each of its steps to its
/// members as one of these, so that undo still finds them where the group had them.
class ChangePlacements final : public ICommand {
 public:
  /// Both placements are in the world.
  void Add(Object& object, const Placement& originalPlacement, const Placement& newPlacement) {
    moves.push_back({object, originalPlacement, newPlacement});
  }

  void Execute() override {
    for (const Move& move : moves) Place(move.object, move.newPlacement);
  }
  void Undo() override {
    for (const Move& move : moves) Place(move.object, move.originalPlacement);
  }
  void Redo() override { Execute(); }

 private:
  struct Move {
    Ref<Object> object;
    Placement originalPlacement;
    Placement newPlacement;
  };

  static void Place(const Ref<Object>& object, const Placement& world);

  std::vector<Move> moves;
};

}  // namespace kastrell
