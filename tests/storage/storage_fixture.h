#pragma once

#include <string>
#include <string_view>

#include "drawing/shape_entries.h"
#include "engine/core/world.h"
#include "engine/store/safe_writer.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "model/constants.h"
#include "model/tags.h"
#include "storage/game_manager.h"
#include "support/editor_fixture.h"

namespace kastrell {

/// The editor, with the save dialog and the files that it writes within reach.
class StorageFixture : public EditorFixture {
 public:
  static std::string BuildPath(std::string_view name) {
    return "weaponBuilds/" + std::string(name) + ".vrx";
  }
  static std::string TextOf(std::string_view name) { return Find<Label>(name).Text(); }
  static std::string SaveCaption() { return TextOf("Save Dialog(Clone)/Buttons/Save/Text"); }
  static int PartCount() { return World::CountWithTag(Tags::part); }
  // The texts of the open notice.
  static std::string NoticeTitle() { return TextOf("NotificationModal(Clone)/Title Text"); }
  static std::string NoticeMessage() { return TextOf("NotificationModal(Clone)/Message Text"); }

  /// Closes the window that an expected error opened, which would take the next clicks.
  void DismissErrors() {
    if (IsShown("ErrorWindow")) Click("ErrorWindow/Close");
  }

  /// Opens the save dialog and puts `name` in its field as it stands.
  void OpenSaveDialog(std::string_view name) {
    DismissErrors();
    Click("Save");
    StepSeconds(0.3f);
    Find<InputField>("Save Dialog(Clone)/Build Name").SetText(std::string(name));
  }

  /// Presses the dialog's Save and lets the save itself happen.
  void PressSave() {
    DismissErrors();
    Click("Save Dialog(Clone)/Buttons/Save");
    Step(2);
  }

  /// Saves through the dialog and waits until it has closed.
  void SaveAs(std::string_view name) {
    OpenSaveDialog(name);
    PressSave();
    if (IsShown("AlertModal(Clone)")) Click("AlertModal(Clone)/OK");
    ASSERT_TRUE(StepUntil([] { return !IsShown("Save Dialog(Clone)"); }, 5));
  }

  /// Hands the build to the editor of a new run, as the saved-builds screen does.
  void Reopen(const std::string& name) {
    Restart();
    GameManager::Instance().SaveFileToLoad = name;
    LoadScene(Constants::WeaponBuildSceneName);
    Selection().DeselectAll();
    Step();
  }

  /// Draws one shape with the drawing toolbar, from `from` to `to` in the world.
  SelectableUnit& Draw(ShapeKind kind, Vec2 from, Vec2 to) {
    Click("Drawing Tool");
    Step(2);
    Click("Dropdown List/" + ShapeEntry(kind).partName);
    Click("Draw");
    Drag(ToScreen(from), ToScreen(to));
    Click("Draw");
    return Newest();
  }

  /// Makes the given step of every file write fail with `error` until the test ends.
  static void FailWrites(SafeWriter::Step failing, int error = ENOSPC) {
    SafeWriter::Instance().injectFault = [=](SafeWriter::Step step, const std::string&) {
      return step == failing ? error : 0;
    };
  }

  static int DifferingPixels(const Bitmap& a, const Bitmap& b) {
    if (a.size != b.size) return a.size.x * a.size.y;
    int count = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
      count += !std::equal(a.rgba.begin() + i, a.rgba.begin() + i + 4, b.rgba.begin() + i);
    }
    return count;
  }
};

}  // namespace kastrell
