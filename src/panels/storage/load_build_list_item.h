#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/pointer_handler.h"

namespace kastrell {

class Button;
class Label;
class LoadBuildManager;

/// A file of the builds' folder.
struct SaveFile {
  std::string fileName;                                           ///< The build's name.
  std::string listedName;                                         ///< With its ending.
  std::optional<std::chrono::system_clock::time_point> saveDate;  ///< None when unreadable.

  /// False for a stray file, which must not stand in for a build of the same name.
  bool IsBuild() const { return fileName != listedName; }
};

/// One row of the saved-builds screen.
class LoadBuildListItem final : public Component, public PointerHandler {
 public:
  Ref<Label> BuildNameText;
  Ref<Label> DateTimeText;
  Ref<Button> TrashIcon;
  Ref<Button> LoadButton;
  Ref<LoadBuildManager> loadBuildManager;

  void AddValues(SaveFile saveFile);
  const SaveFile& File() const { return file; }

 private:
  void OnStart() override;
  void OnPointerClick(const PointerEvent& event) override;

  SaveFile file;
};

}  // namespace kastrell
