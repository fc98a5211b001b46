#pragma once

#include <cstdint>
#include <optional>

#include "engine/ui/graphic.h"

namespace kastrell {

/// What a colour is for. Each has a light and a dark value.
enum class Role : std::uint8_t {
  Clear,
  Panel,
  Header,
  HeaderText,
  Text,
  SoftText,   ///< Captions.
  FaintText,  ///< Hints and placeholders.
  Icon,
  Control,  ///< The face of a plain button or a drop-down.
  Field,    ///< The sunken face of an input field or a list.
  Outline,  ///< Around controls.
  Line,     ///< Dividers and slider tracks.
  LayerRow,
  Thumbnail,  ///< Behind the picture of a part.
  Backdrop,   ///< Behind a whole screen.
  Accent,
  OnAccent,
  Danger,
  PanelEdge,
  HoveredBox,  ///< The handles of a part under the pointer that is not selected.
  Selection,   ///< The transform handles and the selection band.
  Shadow,      ///< Under a panel.
};

/// In the present palette.
Color ColorOf(Role role);

/// Keeps the graphic of its element in a colour role while the palette changes.
class Themed final : public Component {
 public:
  explicit Themed(Graphic& graphic);

  void SetRole(Role value);
  /// For an Image.
  void SetBorderRole(Role value);

 private:
  void Apply();

  Ref<Graphic> graphic;
  std::optional<Role> role;
  std::optional<Role> borderRole;
};

/// Gives a graphic a role, or another role.
template <class T>
T& Paint(T& graphic, Role role) {
  Themed* themed = graphic.template Get<Themed>();
  (themed ? *themed : graphic.Owner().template Add<Themed>(graphic)).SetRole(role);
  return graphic;
}

/// Sizes in canvas units.
namespace metrics {
inline constexpr float margin = 16;  ///< Between panels and the screen's edge.
inline constexpr float gap = 8;
inline constexpr float headerHeight = 56;
inline constexpr float titleBarHeight = 44;
inline constexpr float controlHeight = 36;
inline constexpr float panelRadius = 12;
inline constexpr float controlRadius = 8;
inline constexpr float iconSize = 24;
inline constexpr float smallIconSize = 20;
inline constexpr Vec2 toolSize{64, 56};
inline constexpr float captionText = 11;
inline constexpr float bodyText = 13;
inline constexpr float headingText = 15;
inline constexpr float titleText = 17;
}  // namespace metrics

}  // namespace kastrell
