/*
 * Keeps the list in tagging order beside a map from object to index, so that neither adding nor
 * removing searches the list.
 */
#include "engine/core/tag_list.h"

#include <algorithm>

namespace kastrell {

void TagList::Add(Object& object) {
  if (at.try_emplace(&object, objects.size()).second) objects.push_back(&object);
}

void TagList::Remove(const Object& object) {
  const auto found = at.find(&object);
  if (found == at.end()) return;
  objects[found->second] = nullptr;
  at.erase(found);
  while (first < objects.size() && !objects[first]) ++first;
  // Of 10 slots, 5 live objects leave the list as it is; the removal that leaves 4 closes the
  // gaps.
  if (2 * at.size() < objects.size()) CloseGaps();
}

std::vector<Object*> TagList::All() const {
  std::vector<Object*> all;
  all.reserve(at.size());
  std::ranges::copy_if(objects, std::back_inserter(all), [](const Object* each) { return each; });
  return all;
}

void TagList::CloseGaps() {
  std::erase(objects, nullptr);
  first = 0;
  for (size_t i = 0; i < objects.size(); ++i) at[objects[i]] = i;
}

}  // namespace kastrell
