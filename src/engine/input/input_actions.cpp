#include "engine/input/input_actions.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "engine/core/ref.h"

namespace kastrell {
namespace {

/// Holds references, because an action may be dropped while it is enabled.
struct EnabledActions final : Service<EnabledActions> {
  std::vector<Ref<InputAction>> actions;
};

template <class T>
T* FindByName(std::deque<T>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &T::name);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

InputAction::InputAction(std::string name, std::vector<KeyBinding> bindings)
    : name(std::move(name)), bindings(std::move(bindings)) {}

void InputAction::Enable() {
  Disable();
  EnabledActions::Instance().actions.emplace_back(this);
}

void InputAction::Disable() {
  std::erase_if(EnabledActions::Instance().actions,
                [this](const Ref<InputAction>& action) { return !action || action == this; });
}

bool InputAction::Matches(const KeyStroke& stroke) const {
  return !stroke.isRepeat && std::ranges::any_of(bindings, [&](const KeyBinding& binding) {
    return binding.key == stroke.key && binding.modifiers == stroke.modifiers;
  });
}

void InputAction::DispatchAll() {
  for (const KeyStroke& stroke : Input::KeyStrokes()) {
    for (const Ref<InputAction>& action : std::vector(EnabledActions::Instance().actions)) {
      if (action && action->Matches(stroke)) Guarded([&] { action->OnPerformed.Raise(); });
    }
  }
}

InputAction& InputActionMap::AddAction(std::string actionName, std::vector<KeyBinding> bindings) {
  return actions.emplace_back(std::move(actionName), std::move(bindings));
}

InputAction* InputActionMap::FindAction(std::string_view actionName) {
  return FindByName(actions, actionName);
}

InputActionMap& InputActionAsset::AddMap(std::string name) {
  return maps.emplace_back(std::move(name));
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) {
  return FindByName(maps, name);
}

}  // namespace kastrell
