#pragma once

#include <unordered_map>
#include <vector>

namespace kastrell {

class Object;

/// The objects that carry one tag, in the order they were tagged. A removal leaves a gap, closed
/// once gaps make up half the list, so that removing thousands costs a pass or two, not one each.
class TagList {
 public:
  /// An object already listed keeps its place.
  void Add(Object& object);
  void Remove(const Object& object);

  size_t Size() const { return at.size(); }
  Object* First() const { return first < objects.size() ? objects[first] : nullptr; }
  std::vector<Object*> All() const;

 private:
  void CloseGaps();

  std::vector<Object*> objects;  ///< With gaps where objects were removed.
  std::unordered_map<const Object*, size_t> at;
  size_t first = 0;  ///< Where the first object is.
};

}  // namespace kastrell
