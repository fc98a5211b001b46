#include "editing/undo_redo.h"

#include "engine/ui/button.h"
#include "model/commands/command_manager.h"
#include "model/i_transform_handles.h"
#include "model/part_functions.h"

namespace kastrell {

namespace {

void Step(bool back) {
  CommandManager::Instance().StepThroughCommands(back);
  // Only the transform tool gives units handles; outside it nothing is to be rebuilt.
  if (!ITransformHandles::AnyExist()) return;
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
