#pragma once

#include "engine/core/component.h"

namespace kastrell {

/// Base of a component with one instance, which is made on first use and outlives scene changes.
template <class T>
class SingletonGenerator : public Component {
 public:
  static T& Instance() {
    static Ref<T> instance;
    if (!instance) {
      Object& object = Object::Create(T::typeName);
      object.KeepAcrossScenes();
      instance = object.Add<T>();
    }
    return *instance;
  }
};

}  // namespace kastrell
