#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/label.h"

namespace kastrell {

/// Base of the components on the roots of the part picker and the style picker.
class PickerFrame : public Component {
 public:
  Ref<Label> partPreviewText;
  Ref<Object> choiceMarker;  ///< An outline that moves into the chosen entry.

  void ClosePopUp() const;

 protected:
  /// Shows which entry is being previewed.
  void MarkChoice(Object& entry, const std::string& name) const;
};

}  // namespace kastrell
