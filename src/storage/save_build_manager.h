#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/bitmap.h"
#include "engine/core/component.h"
#include "engine/core/service.h"
#include "engine/gfx/camera.h"
#include "storage/object_preview_renderer.h"

namespace kastrell {

class HeldUploadFailures;

/// Saves, loads, lists and deletes builds, and sees to their pictures and their upload.
class SaveBuildManager final : public Service<SaveBuildManager> {
 public:
  Ref<ObjectPreviewRenderer> objectPreview;
  Ref<Camera> renderCamera;  ///< Takes the picture of an uploaded build.

  /// Replaces the build's file whole, then starts its picture or its upload. False, and logged,
  /// when the file is as it was before. An upload's failure goes to `failures` while they last,
  /// else to the log.
  [[nodiscard]] bool SaveInstances(const std::string& name, bool upload,
                                   std::weak_ptr<HeldUploadFailures> failures = {});
  /// Adds the build to the canvas. False, and logged, when the canvas is as it was before.
  static bool LoadInstances(const std::string& name);

  /// True when the file is gone. The build's picture stays.
  static bool DeleteSaveFile(const std::string& name);
  /// The same for any file of the builds' folder, by its full name.
  static bool DeleteListedFile(const std::string& fileName);
  static std::vector<std::string> GetAllSaveFileNames(const std::string& directory);

  /// Throws FileError for a damaged picture.
  static std::optional<Bitmap> GetImagePreviewLocal(const std::string& name);
  static void OnScreenshotCaptured(const std::string& name, const Bitmap& picture);

  // Of the last save; 0 when it failed.
  int GetInstanceSavedCount() const { return InstancesSavedCount; }
  int GetMaterialsSavedCount() const { return MaterialsSavedCount; }

 private:
  /// Owns the upload's tasks, so that they end with the scene.
  class ClassB final : public Component {};

  const ClassB& taskRunner();
  void WriteBuild(const std::string& name);
  Task CloudUploadSaveFile(std::string name, std::weak_ptr<HeldUploadFailures> failures);
  /// Writes the picture file too. Nothing without a capture camera.
  std::optional<Bitmap> CapturePreview(const std::string& name);
  void UpdateCameraSettings() const;
  static Task UploadImage(Bitmap picture, std::string name, std::string insertId);

  int InstancesSavedCount = 0;
  int MaterialsSavedCount = 0;
  Ref<ClassB> taskRunnerWorker;
};

}  // namespace kastrell
