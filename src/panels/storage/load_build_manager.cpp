/*
 * Lists the saved builds as rows and carries out what the rows ask for. OnStart reads the folder
 * once and makes a row for each file found; a search only shows or hides these rows, and a
 * deletion takes out its own row without reading the folder again. To open a build, its name is
 * left in GameManager before the build scene is loaded. Questions to the user go through Ask,
 * which runs its action only on OK.
 */
#include "panels/storage/load_build_manager.h"

#include "engine/core/errors.h"
#include "engine/core/guarded.h"
#include "engine/core/text.h"
#include "engine/store/data_files.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "model/constants.h"
#include "shell/modal_manager.h"
#include "shell/modal_ui.h"
#include "shell/scene_handler.h"
#include "storage/build_name.h"
#include "storage/game_manager.h"
#include "storage/save_build_manager.h"

namespace kastrell {
namespace {

// A name without the ending comes back unchanged. SaveFile::IsBuild relies on this: a stray file
// is one whose two names are equal.
std::string WithoutEnding(std::string name) {
  const std::string& ending = Constants::SaveFileExtention;
  if (name.ends_with(ending)) name.resize(name.size() - ending.size());
  return name;
}

/// A date beyond what the clock holds, or a file gone since the listing, costs only the date.
std::optional<std::chrono::system_clock::time_point> DateOf(const std::string& path) {
  try {
    return DataFiles::LastWriteTime(path);
  } catch (const FileError& error) {
    Log::Info(std::string("[LoadBuildManager] ") + error.what());
    return std::nullopt;
  }
}

ErrorPrefixes AnyFailure(std::string_view text) { return {text, "", "", ""}; }

}  // namespace

std::vector<SaveFile> LoadBuildManager::GetSavedBuildsLocal() {
  // Declared outside the guarded step, so that files gathered before a failure can still be
  // returned.
  std::vector<SaveFile> files;
  Guarded(AnyFailure("Unknown Error Detected: "), [&files] {
    const std::string& folder = Constants::WeaponBuildSaveDirectory;
    for (const std::string& name : SaveBuildManager::GetAllSaveFileNames(folder)) {
      // The path is joined as plain text, so the folder's constant has to end with a separator.
      files.push_back({WithoutEnding(name), name, DateOf(folder + name)});
    }
  });
  return files;
}

void LoadBuildManager::LoadBuild(const std::string& name) const {
  if (SceneHandler::IsChangingScene()) return;
  // A file copied in from elsewhere can have a name that no build may have.
  if (const auto problem = BuildNameProblem(name)) {
    ModalManager::Instance().OpenModal(notificationModalTemplate, "Cannot Open Build",
                                       name + " cannot be opened under this name. " + *problem +
                                           " Rename the file, or delete it here.");
    return;
  }
  GameManager::Instance().SaveFileToLoad = name;
  sceneHandler->LoadSceneWithProgressBar(Constants::WeaponBuildSceneName);
}

void LoadBuildManager::UpdatePreviewImage(const std::string& name) const {
  // Read on demand, so that a long list opens as quickly as a short one.
  Guarded(AnyFailure("[LoadBuildManager] Error getting preview sprite: "), [&] {
    std::optional<Bitmap> picture = SaveBuildManager::GetImagePreviewLocal(name);
    // Without a picture, the former preview and its name stay as they are.
    if (!picture) return;
    // The size is read first, because the next line moves the picture into the texture.
    const Rect bounds = Rect::Around(Vec2(0), picture->size);
    previewImage->sprite = {std::make_shared<Texture>(std::move(*picture)), bounds};
    previewName->SetText(name);
    TogglePreviewImageVisibility(true);
  });
}

void LoadBuildManager::TogglePreviewImageVisibility(bool isVisible) const {
  previewImage->color = Color::white.WithAlpha(isVisible ? 1 : 0);
}

void LoadBuildManager::DeleteFile(LoadBuildListItem& row) {
  Ask("Delete Build?",
      "Are you sure you want to permanently delete " + row.File().fileName +
          ". This is non-reversible.",
      [this, doomed = Ref(row)] { OnModalDeleteSaveFileConfirmed(doomed); });
}

void LoadBuildManager::UpdateBuildListFromSearchText(const std::string& text) const {
  for (const auto& row : loadBuildListItems) {
    row->Owner().SetActive(ContainsIgnoringCase(row->File().fileName, text));
  }
}

void LoadBuildManager::OnWake() { GameManager::InitGame(); }

void LoadBuildManager::OnStart() {
  PopulateContentPanelLocal();
  searchText->OnValueChanged.Subscribe(*this, &LoadBuildManager::UpdateBuildListFromSearchText);
  headerVersionText->SetText("V" + Constants::applicationVersion);
}

void LoadBuildManager::PopulateContentPanelLocal() {
  const std::vector<SaveFile> files = GetSavedBuildsLocal();
  if (files.empty()) {
    mainContentPanel->SetActive(false);
    return Ask("No Saves Found", "No local save files were found. Click OK to start a new build.",
               [this] { OnModalStartNewBuild(); });
  }
  for (const SaveFile& file : files) {
    const Ref row(loadBuildListItemTemplate.Instantiate(&*contentPanel).Get<LoadBuildListItem>());
    // The row uses its manager without checking it, so this must be set before the row can be
    // clicked.
    row->loadBuildManager = this;
    row->AddValues(file);
    loadBuildListItems.push_back(row);
  }
  UpdatePreviewImage(files.front().fileName);
}

void LoadBuildManager::Ask(const std::string& title, const std::string& message,
                           std::function<void()> onOk) const {
  // If no dialog opens, the action is never attached, so nothing is deleted without an answer.
  if (const auto alert = ModalManager::Instance().OpenModal(alertModalTemplate, title, message)) {
    alert->Get<ModalUI>()->OnModalOKClicked.Subscribe(*this, std::move(onOk));
  }
}

void LoadBuildManager::OnModalDeleteSaveFileConfirmed(const Ref<LoadBuildListItem>& row) {
  // The listed name includes the ending, which tells a build from a stray file of the same name.
  // If the deletion fails, the row stays.
  if (!row || !SaveBuildManager::DeleteListedFile(row->File().listedName)) return;
  // The row leaves the list before it is destroyed, since the search goes through the list and
  // uses each row unchecked.
  std::erase(loadBuildListItems, row);
  row->Owner().Destroy();
  previewImage->sprite = {};
  previewName->SetText("");
  TogglePreviewImageVisibility(false);
}

void LoadBuildManager::OnModalStartNewBuild() const {
  sceneHandler->LoadSceneWithProgressBar(Constants::WeaponBuildSceneName);
}

}  // namespace kastrell
