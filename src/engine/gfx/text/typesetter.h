#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/service.h"
#include "engine/gfx/text/shaped_line.h"

namespace kastrell {

struct TypesetText {
  std::vector<ShapedLine> lines;
  float width = 0;
};

/// Breaks text into lines and remembers the recent results.
class Typesetter final : public Service<Typesetter> {
 public:
  std::shared_ptr<const TypesetText> Set(std::string_view text, const TextStyle& style,
                                         float maxWidth);

 private:
  struct Request {
    std::string text;
    TextStyle style;
    float maxWidth;

    bool operator==(const Request&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Request& request) const;
  };
  using Cache = std::unordered_map<Request, std::shared_ptr<const TypesetText>, Hash>;

  /// When `recent` fills up it replaces `older`, and whatever is still in use moves back.
  Cache recent;
  Cache older;
};

}  // namespace kastrell
