#include "engine/core/log.h"

#include <fmt/core.h>

namespace kastrell {
namespace {

void Write(LogType type, std::string message, Log::Place place) {
  // The name alone: error reports must not carry the folders of the machine that built the program.
  std::string_view file = place.file_name();
  file.remove_prefix(file.rfind('/') + 1);
  Log::Instance().OnMessage.Raise(
      {type, std::move(message), fmt::format("{}:{}", file, place.line())});
}

}  // namespace

void Log::Info(std::string message, Place place) {
  Write(LogType::Info, std::move(message), place);
}

void Log::Warning(std::string message, Place place) {
  Write(LogType::Warning, std::move(message), place);
}

void Log::Error(std::string message, Place place) {
  Write(LogType::Error, std::move(message), place);
}

void Log::Exception(const std::exception& error, Place place) {
  Write(LogType::Exception, error.what(), place);
}

}  // namespace kastrell
