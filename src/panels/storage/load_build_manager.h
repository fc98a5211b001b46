/*
 * Declares a component whose public methods act on a build by name or by its list row, and whose
 * templates and widget references are public fields to be set from outside. Questions go through
 * Ask, which takes the text together with the action for OK, so the answers have private methods
 * of their own.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/template.h"
#include "panels/storage/load_build_list_item.h"

namespace kastrell {

// These appear here only inside Ref, so a declaration is enough. A source file that uses their
// members must include their headers.
class Image;
class InputField;
class SceneHandler;

/// The saved-builds screen: lists, searches, previews, deletes and opens builds.
class LoadBuildManager final : public Component {
 public:
  Ref<SceneHandler> sceneHandler;
  Template loadBuildListItemTemplate;
  Ref<Object> mainContentPanel;
  Ref<Object> contentPanel;
  Template alertModalTemplate;
  Template notificationModalTemplate;
  Ref<InputField> searchText;
  Ref<Label> headerVersionText;
  Ref<Image> previewImage;
  Ref<Label> previewName;

  static std::vector<SaveFile> GetSavedBuildsLocal();

  void LoadBuild(const std::string& name) const;
  /// A build without a picture leaves the preview as it is.
  void UpdatePreviewImage(const std::string& name) const;
  void TogglePreviewImageVisibility(bool isVisible) const;
  /// Asks first.
  void DeleteFile(LoadBuildListItem& row);
  void UpdateBuildListFromSearchText(const std::string& text) const;

 private:
  void OnWake() override;
  void OnStart() override;

  void PopulateContentPanelLocal();
  void Ask(const std::string& title, const std::string& message, std::function<void()> onOk) const;
  // Takes a Ref, which can be tested for null, where DeleteFile takes a plain reference.
  void OnModalDeleteSaveFileConfirmed(const Ref<LoadBuildListItem>& row);
  void OnModalStartNewBuild() const;

  std::vector<Ref<LoadBuildListItem>> loadBuildListItems;
};

}  // namespace kastrell
