#pragma once

#include "engine/core/task.h"
#include "storage/cloud_web_class.h"

namespace kastrell {

/// Posts a file of the data folder to the server.
class CloudFileClient final : public CloudWebClass {
 public:
  int timeout = 20;  ///< Seconds.

  using CloudWebClass::CloudWebClass;

  /// The result is in the fields afterwards. Throws FileError when the file cannot be read.
  Task UploadFile(std::string path);
};

}  // namespace kastrell
