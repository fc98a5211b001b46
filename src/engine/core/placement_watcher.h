#pragma once

namespace kastrell {

/// Told when its object's place in the world, or the way its picture is mirrored, may have
/// changed: once, until the object's place is next worked out, however many changes follow. One
/// that begins to watch an object whose place is not worked out yet is not told of it.
class PlacementWatcher {
 public:
  virtual void OnPlacementChanged() = 0;

 protected:
  ~PlacementWatcher() = default;
};

}  // namespace kastrell
