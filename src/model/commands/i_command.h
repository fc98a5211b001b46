#pragma once

namespace kastrell {

/// A change that can be undone.
class ICommand {
 public:
  virtual ~ICommand() = default;

  virtual void Execute() = 0;
  virtual void Undo() = 0;
  virtual void Redo() = 0;
  /// Takes the command out of the history.
  virtual void Destroy();
};

}  // namespace kastrell
