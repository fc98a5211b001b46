#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "storage/build_record.h"

namespace kastrell {

/// A build names something that is not there, or uses a member twice.
class BuildReferenceError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

inline const std::string LineVectorsBuildTag = "Vectors";

/// Turns bytes into a build whose numbers and inner references are all sound. It touches nothing
/// else. Throws FileError or BuildReferenceError.
[[nodiscard]] BuildRecord ParseBuild(std::string_view bytes);

/// Throws the same errors rather than give bytes that ParseBuild would refuse.
[[nodiscard]] std::string EncodeBuild(BuildRecord build);

}  // namespace kastrell
