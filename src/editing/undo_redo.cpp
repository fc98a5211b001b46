#include "editing/undo_redo.h"

#include "engine/ui/button.h"
#include "model/commands/command_manager.h"
#include "model/part_functions.h"

namespace kastrell {

namespace {

void Step(bool back) {
  CommandManager::Instance().StepThroughCommands(back);
  for (const auto& unit : PartFunctions::Instance().GetAllSelecteUnits()) {
    if (unit) unit->ResetScaleRotationBoundingBox();
  }
}

}  // namespace

void UndoRedo::OnStart() {
  if (undoButton) undoButton->OnClick.Subscribe(*this, [] { Step(true); });
  if (redoButton) redoButton->OnClick.Subscribe(*this, [] { Step(false); });
}

}  // namespace kastrell
