#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/input.h"

namespace kastrell {

/// A key with exactly these modifiers.
struct KeyBinding {
  Key key = Key::None;
  Modifiers modifiers{};
};

/// A named shortcut. While enabled it is performed by each press, not repeat, of a bound key.
class InputAction final : public Trackable {
 public:
  InputAction(std::string name, std::vector<KeyBinding> bindings);

  const std::string name;
  const std::vector<KeyBinding> bindings;
  Event<> OnPerformed;

  void Enable();
  void Disable();

  /// Performs the enabled actions that this frame's keys ask for.
  static void DispatchAll();

 private:
  bool Matches(const KeyStroke& stroke) const;
};

/// A named set of actions.
class InputActionMap {
 public:
  explicit InputActionMap(std::string name) : name(std::move(name)) {}

  const std::string name;

  InputAction& AddAction(std::string actionName, std::vector<KeyBinding> bindings);
  InputAction* FindAction(std::string_view actionName);

 private:
  std::deque<InputAction> actions;
};

/// The action maps of a scene. It cannot be copied: hold it by shared_ptr, and its actions by Ref.
class InputActionAsset {
 public:
  InputActionMap& AddMap(std::string name);
  InputActionMap* FindActionMap(std::string_view name);

 private:
  std::deque<InputActionMap> maps;
};

}  // namespace kastrell
