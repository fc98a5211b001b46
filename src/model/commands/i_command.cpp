/*
 * Takes a command out of the history by handing it to CommandManager.
 */
#include "model/commands/i_command.h"

#include "model/commands/command_manager.h"

namespace kastrell {

void ICommand::Destroy() { CommandManager::Instance().RemoveCommand(*this); }

}  // namespace kastrell
