// Feeds the build-file reader whatever bytes the fuzzer makes. A file it accepts must write back
// to one that it reads again to the same bytes; a file it refuses must be refused with one of its
// two errors, never with a crash, a hang or another exception.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/errors.h"
#include "storage/build_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kastrell;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  BuildRecord build;
  try {
    build = ParseBuild(bytes);
  } catch (const FileError&) {
    return 0;
  } catch (const BuildReferenceError&) {
    return 0;
  }
  const std::string written = EncodeBuild(build);
  Check(EncodeBuild(ParseBuild(written)) == written);
  return 0;
}
