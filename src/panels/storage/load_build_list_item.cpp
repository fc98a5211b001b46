/*
 * Fills a row from its file and passes clicks on to the manager, which deletes, opens or previews
 * the build.
 */
#include "panels/storage/load_build_list_item.h"

#include <fmt/chrono.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "panels/storage/load_build_manager.h"

namespace kastrell {

void LoadBuildListItem::AddValues(SaveFile saveFile) {
  file = std::move(saveFile);
  BuildNameText->SetText(file.fileName);
  // Without a date, the label keeps the text it had.
  if (file.saveDate) {
    const std::time_t date = std::chrono::system_clock::to_time_t(*file.saveDate);
    DateTimeText->SetText(fmt::format("{:%Y-%m-%d %H:%M:%S} UTC", fmt::gmtime(date)));
  }
  // A stray file can be neither loaded nor previewed, but its trash button still works.
  LoadButton->SetInteractable(file.IsBuild());
}

void LoadBuildListItem::OnStart() {
  TrashIcon->OnClick.Subscribe(*this, [this] { loadBuildManager->DeleteFile(*this); });
  LoadButton->OnClick.Subscribe(*this, [this] { loadBuildManager->LoadBuild(file.fileName); });
}

void LoadBuildListItem::OnPointerClick(const PointerEvent& /*event*/) {
  if (file.IsBuild()) loadBuildManager->UpdatePreviewImage(file.fileName);
}

}  // namespace kastrell
