#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace kastrell {

/// Shows one of several options and, when clicked, a list to choose another from.
class Dropdown final : public Control {
 public:
  std::vector<std::string> options;
  Ref<Label> caption;
  /// Styles the list's empty element and returns the parent for the items.
  std::function<Object&(Object& list)> buildList;
  std::function<Button&(Object& parent, const std::string& option, bool isChosen)> buildItem;
  Event<int> OnValueChanged;

  /// The index of the chosen option.
  int Value() const { return value; }
  /// Kept within the options. Notifies only of a change.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  bool IsOpen() const { return static_cast<bool>(blocker); }
  void Open();
  void Close();

 private:
  void AfterUpdate() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& event) override;
  void PlaceList();

  int value = 0;
  Ref<Object> blocker;  ///< Covers the canvas, so that a click beside the list only closes it.
  Ref<UiRect> list;
};

}  // namespace kastrell
