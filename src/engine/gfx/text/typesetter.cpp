/*
 * Turns UTF-8 text into shaped lines and caches the results in two generations. Set looks in
 * recent, then in older, and otherwise calls Typeset, which decodes the text, has BreakLines cut
 * it at newlines and, under Wrap, at the room's edge, and then shapes each line it shows. The cut
 * lines are views into the one decoded string, so it must stay unchanged until the last is shaped.
 */
#include "engine/gfx/text/typesetter.h"

#include <algorithm>
#include <span>

#include "engine/core/text.h"

namespace kastrell {
namespace {

constexpr std::size_t cacheSize = 2048;
constexpr std::u32string_view ellipsis = U"…";
/// Boxes are snapped to whole pixels, which must not cut a text that its box was sized for.
constexpr float slack = 1;

/// How many whole characters from the start of `text` fit in `room`.
std::size_t CountThatFits(std::u32string_view text, std::span<const float> advances, float room) {
  // Gives 0 when the first character is too wide or the room is negative. Otherwise it steps back
  // rather than part a letter from its marks.
  std::size_t count = 0;
  for (; count < text.size() && advances[count] <= room; ++count) room -= advances[count];
  while (ContinuesCharacter(text, count)) --count;
  return count;
}

std::u32string_view WithoutTrailingSpaces(std::u32string_view text) {
  return text.substr(0, text.find_last_not_of(U' ') + 1);
}

/// Where the first line of `text` ends: after a word if possible, but never before one character.
std::size_t LineEnd(std::u32string_view text, std::span<const float> advances, float room) {
  std::size_t end = CountThatFits(text, advances, room);
  if (end == text.size() || text[end] == U' ') {
    return std::min(text.find_first_not_of(U' ', end), text.size());
  }
  // With room for four characters of "ab cd", the gap is at 2 and the line ends at 3, before the
  // c.
  const std::size_t gap = text.substr(0, end).find_last_of(U" -/");
  if (gap != std::u32string_view::npos) return gap + 1;
  // One character is taken even where none fits, or AppendWrapped would never end.
  end = std::max<std::size_t>(end, 1);
  while (ContinuesCharacter(text, end)) ++end;
  return end;
}

void AppendWrapped(std::vector<std::u32string_view>& lines, std::u32string_view paragraph,
                   const TextStyle& style, float room) {
  const ShapedLine whole(paragraph, style);
  std::span<const float> advances = whole.advances;
  do {
    const std::size_t end = LineEnd(paragraph, advances, room);
    lines.push_back(WithoutTrailingSpaces(paragraph.substr(0, end)));
    paragraph.remove_prefix(end);
    advances = advances.subspan(end);
  } while (!paragraph.empty());
}

std::vector<std::u32string_view> BreakLines(std::u32string_view text, const TextStyle& style,
                                            float room) {
  std::vector<std::u32string_view> lines;
  // As begin may equal the size, an empty text gives one empty line, and a newline at the end adds
  // one.
  for (std::size_t begin = 0; begin <= text.size();) {
    const std::u32string_view paragraph = text.substr(begin, text.find(U'\n', begin) - begin);
    if (style.overflow == TextOverflow::Wrap) {
      AppendWrapped(lines, paragraph, style, room);
    } else {
      lines.push_back(paragraph);
    }
    begin += paragraph.size() + 1;
  }
  return lines;
}

ShapedLine EndedInEllipsis(std::u32string_view text, const ShapedLine& whole,
                           const TextStyle& style, float room) {
  // If the ellipsis alone is wider than the room, nothing is kept and it stands by itself.
  room -= ShapedLine(ellipsis, style).width;
  std::u32string kept(
      WithoutTrailingSpaces(text.substr(0, CountThatFits(text, whole.advances, room))));
  return {kept.append(ellipsis), style};
}

TypesetText Typeset(std::string_view utf8, const TextStyle& style, float room) {
  std::u32string text = DecodeUtf8(utf8);
  std::ranges::replace_if(
      text, [](char32_t character) { return character < U' ' && character != U'\n'; }, U' ');
  const auto lines = BreakLines(text, style, room);
  const std::size_t shown =
      style.maxLines > 0 ? std::min<std::size_t>(lines.size(), style.maxLines) : lines.size();
  const bool shortens =
      style.overflow == TextOverflow::Ellipsis && style.weight != FontWeight::Icons;

  TypesetText typeset;
  for (std::size_t i = 0; i < shown; ++i) {
    ShapedLine line(lines[i], style);
    // With maxLines 2 and five lines, the second gets an ellipsis even if it fits, whatever the
    // overflow.
    const bool hidesLines = i + 1 == shown && shown < lines.size();
    if (hidesLines || (shortens && line.width > room)) {
      line = EndedInEllipsis(lines[i], line, style, room);
    }
    typeset.width = std::max(typeset.width, line.width);
    typeset.lines.push_back(std::move(line));
  }
  return typeset;
}

}  // namespace

std::size_t Typesetter::Hash::operator()(const Request& request) const {
  // Requests that differ only in the other style fields share a hash, and operator== tells them
  // apart.
  const std::hash<float> hash;
  return std::hash<std::string>{}(request.text) ^ hash(request.style.size) * 31 ^
         hash(request.maxWidth);
}

std::shared_ptr<const TypesetText> Typesetter::Set(std::string_view text, const TextStyle& style,
                                                   float maxWidth) {
  // fmax turns NaN as well as negative widths into 0. A NaN in the key would never equal itself,
  // so its entry would never be found.
  Request request{std::string(text), style, std::fmax(maxWidth, 0.f)};
  if (const auto found = recent.find(request); found != recent.end()) return found->second;

  const auto found = older.find(request);
  auto typeset =
      found != older.end()
          ? found->second
          : std::make_shared<const TypesetText>(Typeset(text, style, request.maxWidth + slack));
  // Comes after the look-up in older, which it replaces. An entry not asked for while recent fills
  // up is dropped, though layouts that share it keep it alive.
  if (recent.size() >= cacheSize) older = std::exchange(recent, {});
  recent.emplace(std::move(request), typeset);
  return typeset;
}

}  // namespace kastrell
