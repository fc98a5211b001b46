#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/look_ahead.h"
#include "engine/core/ref.h"
#include "engine/core/slab_allocator.h"
#include "engine/core/transform.h"

namespace kastrell {

class Component;

/// Cameras draw only the layers in their mask.
enum class Layer : std::uint8_t { Default, UI, PreviewLayer };

/// Throws std::invalid_argument for a name that is none of the above.
Layer LayerByName(std::string_view name);

class Object;
/// Children, or the scene's roots. Their lists lie with the objects.
using ObjectList = SlabVector<Object*>;

/// A node of the scene tree: a name, a place, children and components. Keep a Ref to it; a plain
/// pointer or reference is good only until the end of the frame.
class Object final : public Trackable {
 public:
  std::string name;
  Layer layer = Layer::Default;
  Transform transform{*this};

  /// A new active object, the last child of `parent`, whose layer it takes.
  static Object& Create(std::string name, Object* parent = nullptr);
  Object& AddChild(std::string childName) { return Create(std::move(childName), this); }
  ~Object() override;

  /// Unique within the run.
  int Id() const { return id; }

  const std::string& Tag() const { return tag; }
  void SetTag(std::string_view value);

  /// True when this object and all its ancestors are switched on.
  bool IsActive() const { return isActive; }
  bool IsActiveSelf() const { return isActiveSelf; }
  void SetActive(bool value);

  Object* Parent() const { return parent; }
  /// Copy the list before a loop that adds, moves or at once destroys children.
  const ObjectList& Children() const { return children; }
  Object* FindChild(std::string_view childName) const;
  /// Depth first, active or not.
  Object* FindDescendant(std::string_view descendantName) const;
  /// True also for the object itself.
  bool IsInside(const Object& ancestor) const;

  /// Makes this the last child of `newParent`, keeping its local placement.
  void SetParent(Object* newParent);
  /// The same, but the object stays exactly as it looks.
  void SetParentKeepingLook(Object* newParent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  /// The component wakes at once, or when the template or scene being built is complete.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), &typeKey<T>);
    return added;
  }

  /// The first component of class or interface T, or null.
  template <class T>
  T* Get() const {
    for (const Slot& slot : components) {
      if (T* match = slot.As<T>()) return match;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  /// Those of this object and its active descendants, depth first.
  template <class T>
  std::vector<T*> GetAllInTree() const {
    std::vector<T*> found;
    CollectInTree(found);
    return found;
  }

  /// The nearest on this object or above it.
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
  }

  /// Lets a root object outlive scene changes.
  void KeepAcrossScenes() { isKeptAcrossScenes = true; }

  /// Asks for the memory that a visit of the object reads: its place, its parent and its lists.
  void Prefetch() const {
    const auto* from = reinterpret_cast<const char*>(&transform);
    const auto* to = reinterpret_cast<const char*>(&components + 1);
    for (const char* line = from; line < to; line += cacheLineSize) kastrell::Prefetch(line);
  }

  /// At the end of the frame, with its children.
  void Destroy();
  void DestroyNow();

 private:
  friend class Component;
  friend class World;

  template <class T>
  static inline char typeKey = 0;

  struct Slot {
    std::unique_ptr<Component> component;
    const void* type;

    template <class T>
    T* As() const {
      // Most look-ups ask for a final class, which a comparison settles without a dynamic_cast.
      if constexpr (std::is_final_v<T>) {
        return type == &typeKey<std::remove_const_t<T>> ? static_cast<T*>(component.get())
                                                        : nullptr;
      } else {
        return Cast<T>(component.get(), type);
      }
    }
  };

  /// A dynamic_cast whose answer is the same for every component of one class, so each class is
  /// cast once and then only looked up: hot loops ask for interfaces of thousands of parts.
  template <class T>
  static T* Cast(Component* component, const void* type) {
    struct Known {
      const void* type;
      std::ptrdiff_t offset;  // From the component to its T, or `none`.
    };
    static constexpr std::ptrdiff_t none = PTRDIFF_MIN;
    static std::vector<Known> known;
    auto* bytes = reinterpret_cast<char*>(component);
    for (const Known& entry : known) {
      if (entry.type != type) continue;
      return entry.offset == none ? nullptr : reinterpret_cast<T*>(bytes + entry.offset);
    }
    T* cast = dynamic_cast<T*>(component);
    known.push_back({type, cast ? reinterpret_cast<const char*>(cast) - bytes : none});
    return cast;
  }

  Object(std::string name, int id);

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const Slot& slot : components) {
      if (T* match = slot.As<T>()) found.push_back(match);
    }
  }

  template <class T>
  void CollectInTree(std::vector<T*>& found) const {
    Collect(found);
    for (const Object* child : children) {
      if (child->isActiveSelf) child->CollectInTree(found);
    }
  }

  void Attach(std::unique_ptr<Component> component, const void* type);
  std::unique_ptr<Component> Release(const Component& component);
  ObjectList& Siblings() const;
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);

  int id;
  std::string tag;
  Object* parent = nullptr;
  ObjectList children;
  SlabVector<Slot> components;
  bool isActiveSelf = true;
  bool isActive = true;
  bool isKeptAcrossScenes = false;
};

/// For VisitAhead over references to objects: asks for the objects' memory, once the references'
/// targets have arrived.
inline constexpr auto prefetchObject = [](const Ref<Object>& ref) {
  if (const Object* object = ref.Get()) object->Prefetch();
};

}  // namespace kastrell
