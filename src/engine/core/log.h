#pragma once

#include <cstdint>
#include <exception>
#include <source_location>
#include <string>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace kastrell {

enum class LogType : std::uint8_t { Info, Warning, Error, Exception };

struct LogEntry {
  LogType type = LogType::Info;
  std::string message;
  std::string origin;  ///< "file:line" of the code that wrote it.

  bool IsError() const { return type == LogType::Error || type == LogType::Exception; }
};

/// The application's log. It keeps nothing: whoever wants the lines listens to OnMessage.
class Log final : public Service<Log> {
 public:
  using Place = std::source_location;

  Event<const LogEntry&> OnMessage;

  static void Info(std::string message, Place place = Place::current());
  static void Warning(std::string message, Place place = Place::current());
  static void Error(std::string message, Place place = Place::current());
  static void Exception(const std::exception& error, Place place = Place::current());
};

}  // namespace kastrell
