/*
 * Builds the menu's centred labels, which take no hits, and combines one of them with a picture
 * into the wordmark.
 */
#include "scenes/menu/branding.h"

#include "engine/store/folders.h"
#include "scenes/widgets/widgets.h"

namespace kastrell::branding {

Label& AddText(Object& parent, std::string name, std::string text, float size, Color color,
               FontWeight weight) {
  auto& label = AddElement(parent, std::move(name))
                    .Add<Label>(std::move(text), TextStyle{size, weight, TextAlign::Center});
  label.color = color;
  label.takesHits = false;
  return label;
}

// Gap and mark scale with the letters: a size of 64 gives a gap of 16 and a mark 73.6 wide and
// high.
void AddWordmark(Object& parent, float size) {
  Object& row = Box(parent, "Wordmark", Row{.gap = size * 0.25f});
  Picture(row, "Mark", Vec2(size * 1.15f)).sprite = {Texture::FromFile(Folders::Asset("icon.png")),
                                                     Rect::Around(Vec2(0), Vec2(1))};
  AddText(row, "Name", "KASTRELL", size, Color::white, FontWeight::Bold);
}

}  // namespace kastrell::branding
