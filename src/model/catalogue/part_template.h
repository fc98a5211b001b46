#pragma once

#include <memory>
#include <string>

#include "model/catalogue/weapon_part_so.h"

namespace kastrell {

/// What a catalogue part's template is made from, besides its entry.
struct PartRecipe {
  struct Point {
    WeaponPartSO::PartType accepts;
    Vec2 position;  ///< World units from the pivot.
  };

  enum class Behaviour : std::uint8_t { None, Bolt, DustCover, FoldingGrip };

  std::vector<Point> attachPoints;
  Behaviour behaviour = Behaviour::None;
};

std::span<const std::string_view> NamesOf(PartRecipe::Behaviour kind);

/// `entry` must outlive the template.
Template PartTemplate(const WeaponPartSO& entry, PartRecipe recipe,
                      std::shared_ptr<const Template> marker);

/// The marker under each attach point. It starts hidden and is drawn above all parts.
Template AttachPointMarkerTemplate();

}  // namespace kastrell
