/*
 * Checks the settings object that the drawing tools share, writing to it directly and watching its
 * events and the editor's selection.
 */
#include "drawing/drawing_settings.h"

#include <limits>

#include "support/editor_fixture.h"

namespace kastrell {
namespace {

class DrawingSettingsTest : public EditorFixture {
 protected:
  DrawingSettings& settings = DrawingSettings::Instance();
};

TEST_F(DrawingSettingsTest, EveryWriteIsAnnouncedAndOnlyANumberIsAWidth) {
  int colours = 0;
  int widths = 0;
  settings.OnDrawingColorChange.Subscribe([&] { ++colours; });
  settings.OnLineWidthChange.Subscribe([&] { ++widths; });
  settings.SetDrawingColor(settings.DrawingColor());
  settings.SetDrawingColor(settings.DrawingColor());
  settings.SetLineWidth(-3);
  settings.SetLineWidth(-3);
  // NaN, infinity and 1e30 are dropped without an event: the count stays at the two writes of -3,
  // and the width stays -3.
  settings.SetLineWidth(std::numeric_limits<float>::quiet_NaN());
  settings.SetLineWidth(std::numeric_limits<float>::infinity());
  settings.SetLineWidth(1e30f);  // Wider than the toolbar can type.
  EXPECT_EQ(colours, 2);
  EXPECT_EQ(widths, 2);
  EXPECT_EQ(settings.LineWidth(), -3);
}

TEST_F(DrawingSettingsTest, DrawingModeTakesTheSelectionAwayAndGivesItBack) {
  SelectableUnit& part = Place("pistol_grip");
  SelectOnly({part});
  settings.SetIsDrawing(true);
  EXPECT_FALSE(Selection().IsAnyUnitSelected());
  EXPECT_FALSE(Selection().IsSelectingAllowed);

  settings.SetIsDrawing(false);
  EXPECT_TRUE(Selection().IsSelectingAllowed);
  SelectOnly({part});
  // Switching off a mode that is already off must leave the selection alone, or the part selected
  // just before would be lost.
  settings.SetIsDrawing(false);
  EXPECT_TRUE(Selection().IsSelected(part));
}

}  // namespace
}  // namespace kastrell
