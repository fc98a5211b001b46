#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kastrell {

/// The text, caret, selection and undo history of one line. Positions count code points, but the
/// caret never stops between a letter and its accents.
class LineEditor {
 public:
  enum class Motion : std::uint8_t { Left, Right, WordLeft, WordRight, Start, End };

  LineEditor();
  ~LineEditor();

  std::string Text() const;
  /// Puts the caret at the end and forgets the history.
  void Reset(std::string_view text);

  int Caret() const;
  /// The other end of the selection; the caret when nothing is selected.
  int SelectionAnchor() const;
  std::string SelectedText() const;
  void Select(int anchor, int caret);
  void SelectAll();
  void SelectWordAt(int position);
  void Move(Motion motion, bool extendsSelection);

  /// Replaces the selection by as much of `text` as keeps the line within `limit` characters, or
  /// when `isWhole`, by all of it or nothing.
  void Insert(std::string_view text, int limit, bool isWhole = false);
  /// Removes the selection, or else what `motion` passes over.
  void Erase(Motion motion);
  void Undo();
  void Redo();

 private:
  struct State;

  /// One of the editing library's key codes.
  void Send(int key);

  std::u32string characters;
  std::unique_ptr<State> state;
};

}  // namespace kastrell
