#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace kastrell {

/// One run of the application. Services made while it exists end with it, the youngest first.
class ServiceScope {
 public:
  ServiceScope();
  ServiceScope(const ServiceScope&) = delete;
  ServiceScope& operator=(const ServiceScope&) = delete;
  ~ServiceScope();

  static void AtEnd(std::function<void()> release);
};

/// Base of a class with one instance per run, reached as `T::Instance()`.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  /// Made on first use. An interface must have been given its implementation with Provide.
  static T& Instance() {
    if (instance) return *instance;
    if constexpr (std::is_default_constructible_v<T>) {
      return Provide(std::make_unique<T>());
    } else {
      throw std::logic_error("A service was used before it was provided");
    }
  }

  /// Makes `service` the instance for the rest of the run.
  template <class Implementation>
  static Implementation& Provide(std::unique_ptr<Implementation> service) {
    Implementation& provided = *service;
    ServiceScope::AtEnd([owned = std::shared_ptr(std::move(service))]() mutable {
      instance = nullptr;
      owned.reset();
    });
    instance = &provided;
    return provided;
  }

 protected:
  Service() = default;
  ~Service() = default;

 private:
  static inline T* instance = nullptr;
};

}  // namespace kastrell
