/*
 * Runs the life of a build's file: saving, opening, deleting, its picture and its upload. A save
 * captures the canvas, encodes it and writes the file; then either the preview renderer takes a
 * picture or an upload task starts, which takes its own picture, sends the file and, once the
 * server has given an ID, sends the picture under that ID. Loading parses the whole file before it
 * touches the canvas. File and parsing errors arrive as exceptions and leave the public operations
 * as false and a log entry, except where a picture is read.
 */
#include "storage/save_build_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/guarded.h"
#include "engine/core/png.h"
#include "engine/gfx/render_target.h"
#include "engine/gfx/screen.h"
#include "engine/platform/device.h"
#include "engine/store/data_files.h"
#include "model/constants.h"
#include "storage/build_capture.h"
#include "storage/build_file.h"
#include "storage/build_name.h"
#include "storage/build_restore.h"
#include "storage/cloud_file_client.h"
#include "storage/held_upload_failures.h"

namespace kastrell {
namespace {

/// A preview is 512 × 512, or the screen when it was uploaded; a few bytes claiming far more would
/// hold up each click on the build's row.
constexpr size_t largestPreviewArea = size_t{4096} * 4096;

std::string FailureText(FileError::Kind kind) {
  switch (kind) {
    case FileError::Kind::InputOutput:
      return "The file is open elsewhere or there is not enough storage space";
    case FileError::Kind::Security:
      return "Could not save as you do not have the required permissions";
    case FileError::Kind::AccessDenied:
      return "Acess To Path is Denied";
    case FileError::Kind::Malformed:
      return "The data has been modified or corrupted so is no longer valid";
    case FileError::Kind::InvalidArgument:
      break;
  }
  return "The data has been modified/corrupted and is no longer valid";
}

/// Runs a file operation. A failure is logged with the text of its kind and makes the result false.
bool Attempt(const std::function<void()>& operation) {
  // The specific types come before std::exception, which would otherwise catch them first and lose
  // their own texts.
  try {
    operation();
    return true;
  } catch (const FileError& error) {
    Log::Info(std::string("[SaveBuildManager] ") + error.what());
    Log::Error(FailureText(error.kind));
  } catch (const BuildReferenceError& error) {
    Log::Error(std::string("Save file is corrupted! ") + error.what());
  } catch (const std::exception& error) {
    Log::Error(std::string("Unknown exception: ") + error.what());
  }
  return false;
}

// Turns the user's text from BuildNameProblem into an exception, so that a bad name ends a save
// the same way as a failed write.
void CheckName(const std::string& name) {
  if (const auto problem = BuildNameProblem(name)) {
    throw FileError(FileError::Kind::InvalidArgument, *problem);
  }
}

void LogMissingKey(const std::string& key, const std::string& name) {
  // Any key other than these three is reported as the line list.
  const char* list = key == Constants::WeaponBuildTag      ? "Weapon"
                     : key == Constants::MaterialsBuildTag ? "Material"
                     : key == Constants::MeshBuildTag      ? "MeshBuildTag"
                                                           : "Line";
  Log::Info(fmt::format("[SaveBuildManager] {} Build Tag: {} Not found for save file: {}", list,
                        key, name));
}

}  // namespace

bool SaveBuildManager::SaveInstances(const std::string& name, bool upload,
                                     std::weak_ptr<HeldUploadFailures> failures) {
  // Zeroed before the attempt, so that a failed save does not leave the counts of the one before.
  InstancesSavedCount = MaterialsSavedCount = 0;
  try {
    WriteBuild(name);
  } catch (const std::exception& error) {
    Log::Error(std::string("Error saving file: ") + error.what());
    return false;
  }
  if (upload) {
    // The task outlives this call, so true means that the file is written, not that the upload
    // succeeded.
    taskRunner().StartTask(CloudUploadSaveFile(name, std::move(failures)));
  } else if (objectPreview) {
    objectPreview->TakePreviewImage(name);
  }
  return true;
}

bool SaveBuildManager::LoadInstances(const std::string& name) {
  // A missing file is only noted as information; a name that is not allowed and a file that does
  // not parse are errors.
  if (!DataFiles::Exists(BuildPath(name))) {
    Log::Info("[SaveBuildManager] Build file not found: " + name);
    return false;
  }
  // The file may be sound: it is the name that no build may have.
  if (const auto problem = BuildNameProblem(name)) {
    Log::Error(fmt::format("[SaveBuildManager] {} cannot be opened: {}", name, *problem));
    return false;
  }
  return Attempt([&name] {
    // ParseBuild finishes before RestoreBuild starts, so a damaged file throws while the canvas is
    // unchanged. Missing lists are merely logged and the rest is still restored.
    const BuildRecord build = ParseBuild(DataFiles::ReadBytes(BuildPath(name)));
    for (const std::string& key : build.missingKeys) LogMissingKey(key, name);
    RestoreBuild(build);
  });
}

bool SaveBuildManager::DeleteSaveFile(const std::string& name) {
  // The name is not put to BuildNameProblem; DeleteListedFile makes its own check on the full file
  // name.
  return DeleteListedFile(name + Constants::SaveFileExtention);
}

bool SaveBuildManager::DeleteListedFile(const std::string& fileName) {
  return Attempt([&fileName] {
    // Any name that a listing gives may go, whether or not a build could be saved under it.
    if (fileName.empty() || fileName.find('/') != std::string::npos || fileName == "." ||
        fileName == "..") {
      throw FileError(FileError::Kind::InvalidArgument, fileName + " is not a file of the folder");
    }
    // With separators and the two dot names refused above, the path stays directly within the
    // builds' folder.
    DataFiles::Delete(Constants::WeaponBuildSaveDirectory + fileName);
  });
}

std::vector<std::string> SaveBuildManager::GetAllSaveFileNames(const std::string& directory) {
  return DataFiles::List(directory);
}

std::optional<Bitmap> SaveBuildManager::GetImagePreviewLocal(const std::string& name) {
  // A build without a picture is an ordinary case and gives nothing; only a file that exists can
  // throw.
  if (!DataFiles::Exists(PreviewPath(name))) return std::nullopt;
  return DataFiles::LoadPng(PreviewPath(name), largestPreviewArea);
}

void SaveBuildManager::OnScreenshotCaptured(const std::string& name, const Bitmap& picture) {
  Guarded([&] {
    DataFiles::SavePng(PreviewPath(name), picture);
    Log::Info("[SaveBuildManager] SCREENSHOT CAPTURED " + name);
  });
}

const SaveBuildManager::ClassB& SaveBuildManager::taskRunner() {
  // Made at the first upload, and again whenever the reference is found empty.
  if (!taskRunnerWorker) taskRunnerWorker = Object::Create("Upload Runner").Add<ClassB>();
  return *taskRunnerWorker;
}

void SaveBuildManager::WriteBuild(const std::string& name) {
  // Checked before the name becomes part of a path.
  CheckName(name);
  const BuildRecord build = CaptureBuild();
  // EncodeBuild runs before WriteBytes is entered, so a build that it refuses leaves the old file
  // in place.
  DataFiles::WriteBytes(BuildPath(name), EncodeBuild(build));
  // Set only after the write has succeeded. Three parts, two of them sharing one style and one
  // without a material, count as 3 instances and 2 materials.
  InstancesSavedCount = static_cast<int>(build.parts.size());
  // Parts of one style share an entry; the count stays one a part, as the server has always had it.
  MaterialsSavedCount = static_cast<int>(std::ranges::count_if(
      build.parts, [](const auto& part) { return part.state.material.has_value(); }));
}

Task SaveBuildManager::CloudUploadSaveFile(std::string name,
                                           std::weak_ptr<HeldUploadFailures> failures) {
  // The client lives in this task, so uploads that overlap do not share fields or results. The
  // counts are copied into it before the first wait, since a later save overwrites the members.
  CloudFileClient client(Constants::APIURL_SAVE(), Constants::CloudApiKey());
  client.AddPOSTField("partCount", std::to_string(InstancesSavedCount));
  client.AddPOSTField("materialCount", std::to_string(MaterialsSavedCount));
  client.AddPOSTField("isPublic", "1");
  client.AddPOSTField("isActive", "1");
  client.AddPOSTField("deviceUniqueIdentifier", Device::Instance().Info().uniqueIdentifier);
  // The picture shows the canvas as it was saved, however long the server takes to answer.
  co_await EndOfFrame();
  std::optional<Bitmap> picture = CapturePreview(name);
  // Goes ahead without a picture too; then only the build file is sent.
  co_await client.UploadFile(BuildPath(name));

  if (client.isError()) {
    // The holder may have gone while the server was answering. If it still exists it logs the
    // failure when it is destroyed, else the failure is logged at once.
    const auto held = failures.lock();
    held ? held->Add(client.error) : Log::Error(client.error);
  } else if (!client.insertID) {
    Log::Error(" NO INSERT ID SET!");
  } else if (picture) {
    // The picture can only follow now, because the server matches it by the ID it gave to the
    // build. It runs as a task of its own.
    taskRunner().StartTask(UploadImage(std::move(*picture), name, *client.insertID));
  }
}

std::optional<Bitmap> SaveBuildManager::CapturePreview(const std::string& name) {
  if (!renderCamera) {
    Log::Info("MISSING renderTexture reference");
    return std::nullopt;
  }
  // Has to come before Render and ReadPixels, as it gives the camera its target.
  UpdateCameraSettings();
  renderCamera->Render();
  Bitmap picture = renderCamera->target->ReadPixels();
  // Writing the file is a side step: the picture returned for the upload comes from memory, not
  // from this file.
  Guarded([&] { DataFiles::SavePng(PreviewPath(name), picture, false); });
  return picture;
}

void SaveBuildManager::UpdateCameraSettings() const {
  const Camera& view = *Ref(Camera::Main());
  // A new target for each capture, so the picture has the size that the screen has now.
  renderCamera->target = std::make_shared<RenderTarget>(IVec2(Screen::Size()));
  renderCamera->orthographicSize = view.orthographicSize;
  // Full alpha makes the background opaque, unlike that of the local preview, which is clear.
  renderCamera->backgroundColor = view.backgroundColor.WithAlpha(1);
  renderCamera->GetTransform().SetPosition(view.GetTransform().Position());
}

// Takes its arguments by value, as the task goes on after the caller's variables are gone.
Task SaveBuildManager::UploadImage(Bitmap picture, std::string name, std::string insertId) {
  WebForm form;
  form.push_back({"image", EncodePng(picture, false), EscapeUrl(name) + ".png", "image/png"});
  form.push_back({"insertID", insertId});
  form.push_back({"apiKey", Constants::CloudApiKey()});
  WebRequest request = WebRequest::PostMultipart(Constants::APIURL_SAVEIMAGE(), std::move(form));
  co_await request.Send();

  const WebResponse& response = request.Response();
  // A failed picture goes straight to the log, not to the held failures, and the uploaded build
  // stays as it is.
  response.IsSuccess() ? Log::Info("Image saved to: " + response.text) : Log::Error(response.error);
}

}  // namespace kastrell
