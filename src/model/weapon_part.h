#pragma once

#include <bitset>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/slab_allocator.h"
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
    /// The child named `markerName`, once one has been shown. A cache, hence mutable.
    mutable Ref<Object> marker{};

    std::string_view PartTypeString() const { return NameOf(partType); }
    Vec3 Position() const { return attachPointTransform->transform.Position(); }
  };

  static constexpr std::string_view markerName = "AttachPointHighlight(Clone)";

  const WeaponPartSO* weaponPartSO = nullptr;
  SlabVector<PartTypeAttachPoint> partTypeAttachPointList;
  /// Shared by all parts, which would otherwise each keep a copy.
  std::shared_ptr<const Template> attachPointHighlight;
  CountedFlag<WeaponPart> IsSelected;
  bool IsLocked = false;

  /// Whether any part's IsSelected is set.
  static bool IsAnySelected() { return CountedFlag<WeaponPart>::OnCount() > 0; }

  /// Empty without an entry.
  std::string_view PartTypeString() const;
  std::string_view SubPartTypeString() const;
  /// The kinds of attach point that take this part: those named like its type or its sub-type.
  Kinds AcceptedAs() const;

  /// The point's marker, hidden when new. Most are never shown, and one for every point would be a
  /// large share of opening and leaving a big build, so each is made when first asked for. A child
  /// that already carries the name is taken instead. Null without a place or a template.
  Object* Marker(const PartTypeAttachPoint& point) const;

 private:
  void OnStart() override;
};

}  // namespace kastrell
