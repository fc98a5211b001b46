#pragma once

#include <string>

#include "engine/core/service.h"

namespace kastrell {

struct DeviceInfo {
  std::string model;
  std::string type;              ///< "Unknown", "Handheld", "Console" or "Desktop".
  std::string uniqueIdentifier;  ///< Random, made once for each installation.
  int graphicsMemorySize = 0;    ///< Megabytes; 0 when the driver does not tell.
  std::string operatingSystem;
  std::string operatingSystemFamily;  ///< "Other", "MacOSX", "Windows" or "Linux".
  int systemMemorySize = 0;           ///< Megabytes.
};

/// The machine that the application runs on.
class Device : public Service<Device> {
 public:
  virtual ~Device() = default;

  virtual DeviceInfo Info() = 0;
};

}  // namespace kastrell
