#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kastrell {

/// An empty reference was used.
class MissingReferenceError : public std::logic_error {
 public:
  using logic_error::logic_error;
};

/// A reference to a destroyed object or component was used.
class DestroyedObjectError : public std::logic_error {
 public:
  using logic_error::logic_error;
};

/// A file could not be read or written, or its content makes no sense.
class FileError : public std::runtime_error {
 public:
  enum class Kind : std::uint8_t {
    InputOutput,      ///< Missing, busy, or no space left.
    Security,         ///< The operation is not permitted.
    AccessDenied,     ///< The path may not be read or written.
    Malformed,        ///< Not the format that was expected.
    InvalidArgument,  ///< Well formed, but a value or name is not allowed.
  };

  FileError(Kind kind, const std::string& message) : runtime_error(message), kind(kind) {}

  Kind kind;
};

}  // namespace kastrell
