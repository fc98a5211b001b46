#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kastrell {

/// A parsed JSON text for reading once, front to back: its values lie in one list and their texts
/// in one string, so a large file costs a few allocations rather than one a value.
class JsonTape {
  struct Node;

 public:
  enum class Kind : std::uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

  /// One value of the tape, or null for what the text does not hold. A view: the tape must live.
  class Value {
   public:
    Value() = default;

    bool IsNull() const { return !node || node->kind == Kind::Null; }
    bool IsArray() const { return Is(Kind::Array); }
    bool IsObject() const { return Is(Kind::Object); }
    /// A whole number, negative or not.
    bool IsInteger() const { return Is(Kind::Integer) || IsUnsigned(); }
    bool IsUnsigned() const { return Is(Kind::Unsigned); }

    /// Each throws a FileError of kind Malformed when the value is of another kind.
    bool Bool() const;
    double Number() const;
    std::uint64_t Whole() const;
    std::string Text() const;

    /// Elements of an array, members of an object.
    size_t Size() const { return node ? node->count : 0; }
    /// Null when absent. Of repeated names the last counts, as in a parsed document.
    Value Member(std::string_view name) const;
    /// Calls `visit` with each element of an array, in order; with none for anything else.
    void ForEach(auto visit) const {
      if (!IsArray()) return;
      const Node* element = node + 1;
      for (std::uint32_t i = 0; i < Size(); ++i, element = tape->After(*element)) {
        visit(Value(*tape, element));
      }
    }

   private:
    friend class JsonTape;
    Value(const JsonTape& tape, const Node* node) : tape(&tape), node(node) {}
    bool Is(Kind kind) const { return node && node->kind == kind; }
    void Require(bool condition, const char* expected) const;

    const JsonTape* tape = nullptr;
    const Node* node = nullptr;
  };

  /// Throws a FileError of kind Malformed for bad syntax, absurd nesting or a number out of range.
  [[nodiscard]] static JsonTape Parse(std::string_view text);

  Value Root() const { return nodes.empty() ? Value() : Value(*this, nodes.data()); }

 private:
  struct Node {
    Kind kind = Kind::Null;
    std::uint32_t count = 0;  ///< Of an array or object: its elements or members.
    std::uint32_t end = 0;    ///< The place after this value and all it holds.
    std::uint32_t textStart = 0;
    std::uint32_t textSize = 0;
    double number = 0;
    std::uint64_t whole = 0;
  };
  class Builder;

  const Node* After(const Node& node) const { return nodes.data() + node.end; }
  std::string_view TextOf(const Node& node) const {
    return std::string_view(texts).substr(node.textStart, node.textSize);
  }

  std::vector<Node> nodes;  ///< In the order of the text; a key comes before its value.
  std::string texts;
};

}  // namespace kastrell
