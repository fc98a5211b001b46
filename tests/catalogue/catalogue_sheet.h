#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/gfx/camera.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "model/catalogue/catalogue.h"
#include "model/selectable_unit.h"
#include "support/app_fixture.h"

namespace kastrell {

/// Catalogue entries laid out in rows with their names, drawn by the application's own renderer
/// into the window, as a player would see them on the canvas. Items flow left to right; a heading
/// starts a new row.
class CatalogueSheet {
 public:
  /// Parts placed as a preset places them, drawn back to front.
  struct Item {
    std::string caption;
    std::vector<PartData> parts;
    const WeaponMaterialSO* style = nullptr;
    /// Where it was put, with its caption at the bottom; in pixels from the lower left once staged.
    Rect cell;
  };

  static constexpr float margin = 24;         ///< Pixels around each item.
  static constexpr float captionHeight = 30;  ///< Pixels under each item.
  static constexpr float headingHeight = 46;  ///< Pixels of a heading's row.

  CatalogueSheet(float pixelsPerUnit, float width) : pixelsPerUnit(pixelsPerUnit), width(width) {}

  void Heading(std::string text) {
    EndRow();
    const Rect rect =
        Rect::FromSize({margin, -top - headingHeight}, {width - 2 * margin, headingHeight});
    headings.push_back({std::move(text), rect});
    top += headingHeight;
  }

  void Add(Item item) {
    const Vec2 size = BoundsOf(item).Size() * pixelsPerUnit + 2 * margin + Vec2(0, captionHeight);
    const float cellWidth = std::max(size.x, minimumCellWidth);
    if (left > 0 && left + cellWidth > width) EndRow();
    item.cell = Rect::FromSize({left, -top - size.y}, {cellWidth, size.y});
    rowHeight = std::max(rowHeight, size.y);
    left += cellWidth;
    items.push_back(std::move(item));
  }

  /// Cells narrower than this are widened, so that names fit and a grid forms.
  float minimumCellWidth = 220;

  std::vector<Item> items;

  /// Pixels, once everything has been added.
  IVec2 Size() {
    EndRow();
    return IVec2(width, std::ceil(top));
  }

  /// Puts the sheet in the world, one world unit to `pixelsPerUnit` pixels from the lower left,
  /// in front of a camera of its own. Call once, after sizing the window to Size().
  void Stage(Color background, Color ink) {
    const Vec2 size = Size();
    Object& sheet = Object::Create("Sheet");
    sheet.transform.SetPosition(Vec3(size / 2.f / pixelsPerUnit, 0));
    auto& camera = sheet.Add<Camera>();
    camera.orthographicSize = size.y / 2 / pixelsPerUnit;
    camera.backgroundColor = background;

    Object& canvas = Object::Create("Captions");
    canvas.Add<Canvas>();
    const auto fromBottom = [&](const Rect& rect) {
      return Rect{rect.min + Vec2(0, size.y), rect.max + Vec2(0, size.y)};
    };
    for (const auto& [text, rect] : headings) {
      AddCaption(canvas, text, fromBottom(rect), ink, {.size = 28, .weight = FontWeight::Bold});
    }
    int order = 0;
    for (Item& item : items) {
      item.cell = fromBottom(item.cell);
      StageParts(item, order);
      AddCaption(canvas, item.caption,
                 Rect::FromSize(item.cell.min, {item.cell.Size().x, captionHeight}), ink,
                 {.size = 18, .weight = FontWeight::SemiBold, .align = TextAlign::Center});
    }
  }

  /// Whether KASTRELL_SHEETS names a folder to write the pictures to.
  static bool IsKept() {
    const char* folder = std::getenv("KASTRELL_SHEETS");
    return folder && *folder;
  }

  /// Writes the picture to that folder, when there is one.
  static void Keep(AppFixture& app, const std::string& name) {
    if (!IsKept()) return;
    const std::filesystem::path folder = std::getenv("KASTRELL_SHEETS");
    app.SaveScreenshot(std::filesystem::absolute(folder / name).string());
  }

 private:
  struct HeadingRow {
    std::string text;
    Rect rect;
  };

  static Rect BoundsOf(const Item& item) {
    std::optional<Rect> bounds;
    for (const PartData& data : item.parts) {
      const Rect& own = data.part->sprite.bounds;
      const Vec2 at(data.transformLocalPosition);
      const Rect placed{own.min + at, own.max + at};
      bounds = bounds.value_or(placed).Including(placed);
    }
    return bounds.value_or(Rect{});
  }

  /// Gives every item of the row the row's height, so that their names line up.
  void EndRow() {
    if (left == 0) return;
    for (size_t i = rowStart; i < items.size(); ++i) {
      Rect& cell = items[i].cell;
      cell = Rect::FromSize({cell.min.x, -top - rowHeight}, {cell.Size().x, rowHeight});
    }
    top += rowHeight;
    left = rowHeight = 0;
    rowStart = items.size();
  }

  void StageParts(const Item& item, int& order) const {
    const Rect picture{item.cell.min + Vec2(margin, captionHeight + margin),
                       item.cell.max - margin};
    const Vec2 shift = picture.Center() / pixelsPerUnit - BoundsOf(item).Center();
    for (const PartData& data : item.parts) {
      Object& part = data.part->partTemplate.Instantiate();
      part.transform.SetPosition(data.transformLocalPosition + Vec3(shift, 0));
      part.transform.SetEulerAngles(data.rotation);
      part.transform.SetLocalScale(data.scale);
      part.Get<SpriteRenderer>()->sortingOrder = order++;
      if (item.style) part.Get<SelectableUnit>()->ChangeMaterial(item.style->material);
    }
  }

  static void AddCaption(Object& canvas, const std::string& text, const Rect& pixels, Color ink,
                         const TextStyle& style) {
    Object& element = AddElement(canvas, text, Anchor::BottomLeft, pixels.Size());
    RectOf(element).position = pixels.min;
    element.Add<Label>(text, style).color = ink;
  }

  float pixelsPerUnit;
  float width;
  float left = 0;
  float top = 0;
  float rowHeight = 0;
  size_t rowStart = 0;
  std::vector<HeadingRow> headings;
};

}  // namespace kastrell
