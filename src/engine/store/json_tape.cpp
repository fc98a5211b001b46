/*
 * Turns JSON text into a flat list of nodes and reads values back out of it. Parse checks nesting
 * and size, then the library's SAX parser calls Builder, which appends nodes and fills in the end
 * of a container when it closes. A Value finds its way by position: the first child lies right
 * after its container, and `end` leads past everything a node holds. For {"a":[1,2]} the nodes are
 * object, key, array, 1 and 2; the array is at place 2 and ends at 5.
 */
#include "engine/store/json_tape.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "engine/core/errors.h"
#include "engine/store/json.h"

namespace kastrell {

/// Writes the values onto the tape as the parser meets them.
class JsonTape::Builder {
 public:
  using Json = nlohmann::json;

  explicit Builder(JsonTape& tape) : tape(tape) {}

  bool null() { return Add(Kind::Null); }
  bool boolean(bool value) { return Add(Kind::Bool, static_cast<double>(value)); }
  bool number_integer(Json::number_integer_t value) {
    return Add(Kind::Integer, static_cast<double>(value));
  }
  bool number_unsigned(Json::number_unsigned_t value) {
    Add(Kind::Unsigned, static_cast<double>(value));
    // A double holds every whole number only up to 2^53, so the exact value is kept beside it.
    tape.nodes.back().whole = value;
    return true;
  }
  bool number_float(Json::number_float_t value, const std::string& /*text*/) {
    return Add(Kind::Float, value);
  }
  bool string(std::string& value) { return AddText(Kind::String, value); }
  bool binary(Json::binary_t& /*value*/) { return false; }
  bool key(std::string& name) {
    // The innermost open container is the object this key belongs to. Counting at the key makes
    // one member of the two nodes, key and value.
    ++tape.nodes[open.back()].count;
    return AddText(Kind::String, name, false);
  }
  bool start_object(size_t /*size*/) { return Open(Kind::Object); }
  bool end_object() { return Close(); }
  bool start_array(size_t /*size*/) { return Open(Kind::Array); }
  bool end_array() { return Close(); }

  bool parse_error(size_t /*at*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& error) {
    // The exception leaves sax_parse and Parse, so a half-built tape is never returned.
    throw FileError(FileError::Kind::Malformed, error.what());
  }

 private:
  /// A value, counted by its array; an object counts its members by their keys.
  bool Add(Kind kind, double number = 0, bool isElement = true) {
    if (isElement && !open.empty() && tape.nodes[open.back()].kind == Kind::Array) {
      ++tape.nodes[open.back()].count;
    }
    const auto place = static_cast<std::uint32_t>(tape.nodes.size());
    // This end is final for a value that holds nothing; Close replaces it for arrays and objects.
    tape.nodes.push_back({.kind = kind, .end = place + 1, .number = number});
    return true;
  }

  bool AddText(Kind kind, const std::string& text, bool isElement = true) {
    Add(kind, 0, isElement);
    Node& node = tape.nodes.back();
    node.textStart = static_cast<std::uint32_t>(tape.texts.size());
    node.textSize = static_cast<std::uint32_t>(text.size());
    tape.texts += text;
    return true;
  }

  bool Open(Kind kind) {
    Add(kind);
    // Pushed after Add, so that the new container is counted by its parent and not by itself. A
    // place is stored, not a pointer, because the list moves as it grows.
    open.push_back(tape.nodes.size() - 1);
    return true;
  }

  bool Close() {
    tape.nodes[open.back()].end = static_cast<std::uint32_t>(tape.nodes.size());
    open.pop_back();
    return true;
  }

  JsonTape& tape;
  std::vector<size_t> open;  ///< The arrays and objects not yet closed, innermost last.
};

JsonTape JsonTape::Parse(std::string_view text) {
  RequireSensibleNesting(text);
  // Places on the tape are 32 bits.
  if (text.size() >= std::numeric_limits<std::uint32_t>::max()) {
    // Every node stems from at least one character, and unescaped text is no longer than its
    // written form, so this one limit covers both node places and text offsets.
    throw FileError(FileError::Kind::Malformed, "The data is too large");
  }
  JsonTape tape;
  Builder builder(tape);
  nlohmann::json::sax_parse(text, &builder);
  return tape;
}

// Getters call this before they touch `node`. A Value without a node is of no kind, so it throws
// here and no null pointer is followed.
void JsonTape::Value::Require(bool condition, const char* expected) const {
  if (!condition) throw FileError(FileError::Kind::Malformed, std::string("Expected ") + expected);
}

bool JsonTape::Value::Bool() const {
  Require(Is(Kind::Bool), "true or false");
  return node->number != 0;
}

double JsonTape::Value::Number() const {
  Require(IsInteger() || Is(Kind::Float), "a number");
  // Integers beyond 2^53 come back rounded; Whole gives the unsigned ones exactly.
  return node->number;
}

std::uint64_t JsonTape::Value::Whole() const {
  Require(IsUnsigned(), "a whole number of at least 0");
  return node->whole;
}

std::string JsonTape::Value::Text() const {
  Require(Is(Kind::String), "a text");
  return std::string(tape->TextOf(*node));
}

// Steps from key to key, passing over whatever each value holds. The walk does not stop at a
// match, because the last of equal names counts: {"a":1,"a":2} gives 2. Anything but an object
// gives null, so lookups can be chained.
JsonTape::Value JsonTape::Value::Member(std::string_view name) const {
  if (!IsObject()) return {};
  Value found;
  const Node* key = node + 1;
  for (std::uint32_t i = 0; i < node->count; ++i) {
    const Node* value = key + 1;
    if (tape->TextOf(*key) == name) found = Value(*tape, value);
    key = tape->After(*value);
  }
  return found;
}

}  // namespace kastrell
