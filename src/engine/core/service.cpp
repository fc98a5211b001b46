/*
 * Keeps the release functions for the one open ServiceScope, whose destructor runs them last in,
 * first out.
 */
#include "engine/core/service.h"

#include <vector>

namespace kastrell {
namespace {

bool isScopeOpen = false;
std::vector<std::function<void()>> releases;

}  // namespace

ServiceScope::ServiceScope() {
  if (isScopeOpen) throw std::logic_error("Only one application can run at a time");
  isScopeOpen = true;
}

ServiceScope::~ServiceScope() {
  while (!releases.empty()) {
    // Taken off the list before it runs, as a release may itself make a service and so append
    // another.
    const auto release = std::move(releases.back());
    releases.pop_back();
    release();
  }
  isScopeOpen = false;
}

void ServiceScope::AtEnd(std::function<void()> release) {
  if (!isScopeOpen) throw std::logic_error("A service was used while no application runs");
  releases.push_back(std::move(release));
}

}  // namespace kastrell
