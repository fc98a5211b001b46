#pragma once

#include <bitset>
#include <vector>

#include "engine/core/component.h"
#include "model/catalogue/weapon_part_so.h"
#include "model/counted_flag.h"

namespace kastrell {

/// Ties an object to its catalogue entry and holds its attach points.
class WeaponPart final : public Component {
 public:
  using Kinds = std::bitset<WeaponPartSO::partTypeCount>;

  struct PartTypeAttachPoint {
    WeaponPartSO::PartType partType{};  ///< The kind of part it accepts.
    Ref<Object> attachPointTransform;
    Ref<Object> marker{};  ///< The child named `markerName`, once there is one.

    std::string_view PartTypeString() const { return NameOf(partType); }
    Vec3 Position() const { return attachPointTransform->transform.Position(); }
  };

  static constexpr std::string_view markerName = "AttachPointHighlight(Clone)";

  const WeaponPartSO* weaponPartSO = nullptr;
  std::vector<PartTypeAttachPoint> partTypeAttachPointList;
  Template attachPointHighlight;
  CountedFlag<WeaponPart> IsSelected;
  bool IsLocked = false;

  /// Whether any part's IsSelected is set.
  static bool IsAnySelected() { return CountedFlag<WeaponPart>::OnCount() > 0; }

  /// Empty without an entry.
  std::string_view PartTypeString() const;
  std::string_view SubPartTypeString() const;
  /// The kinds of attach point that take this part: those named like its type or its sub-type.
  Kinds AcceptedAs() const;

  /// Puts a marker under each attach point that has none.
  void AddAttachPointHighlights();

 private:
  void OnStart() override;
};

}  // namespace kastrell
