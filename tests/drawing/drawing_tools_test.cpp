/*
 * Drives the drawing toolbar by mouse, touch and keyboard, then checks the pixels, the layer rows,
 * the selection and DrawingSettings. The Draw button is a toggle: one press begins drawing and the
 * next one stops it, so a test that calls Start stays in drawing mode until something ends it.
 * Widths are typed in hundredths of a world unit, so the starting text 25 means 0.25. The toolbar
 * shows the selected shape's style if there is one and the drawing settings otherwise, and several
 * tests move between the two.
 */
#include "drawing/draw_circle_outline.h"
#include "drawing/drawing_settings.h"
#include "drawing/shape_entries.h"
#include "drawing_fixture.h"
#include "engine/core/world.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/input/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "model/constants.h"
#include "model/layer_manager.h"
#include "model/settings_manager.h"
#include "model/tags.h"
#include "support/matchers.h"

namespace kastrell {
namespace {

class DrawingToolsTest : public DrawingFixture {};

TEST_F(DrawingToolsTest, EachToolMakesAVisiblePartWhoseColliderFitsIt) {
  struct Case {
    ShapeKind kind;
    Rect bounds;
    Vec2 inked;
  };
  // All are drawn from (1, 1) to (4, -3). The line and the rectangle reach half the width, 0.125,
  // beyond those corners. The circle is centred on the press with radius 5, from sides 3 and 4,
  // plus 0.125. The filled circle takes the longer side, 4, as its diameter around the midpoint
  // (2.5, -1).
  const std::vector<Case> cases = {
      {ShapeKind::Line, {{0.875f, -3.125f}, {4.125f, 1.125f}}, {2.5f, -1}},
      {ShapeKind::Rectangle, {{0.875f, -3.125f}, {4.125f, 1.125f}}, {2.5f, 1}},
      {ShapeKind::RectangleFill, {{1, -3}, {4, 1}}, {2, -2}},
      {ShapeKind::Circle, {{-4.125f, -4.125f}, {6.125f, 6.125f}}, {6, 1}},
      {ShapeKind::CircleFill, {{0.5f, -3}, {4.5f, 1}}, {2.5f, -1}},
      {ShapeKind::FreeDraw, {{1, -3}, {4, 1}}, {2.5f, -1}},
  };
  for (const auto& [kind, bounds, inked] : cases) {
    SCOPED_TRACE(ShapeEntry(kind).partName);
    SelectableUnit& shape = Draw(kind, {1, 1}, {4, -3});
    const Rect hit = shape.Get<Collider>()->WorldBounds();
    // The free-hand strip gets more room because its bounds are listed without any width. The two
    // corner distances are added up, hence twice the slack below.
    const float slack = kind == ShapeKind::FreeDraw ? 0.2f : 0.01f;
    EXPECT_LT(glm::distance(hit.min, bounds.min) + glm::distance(hit.max, bounds.max), slack * 2);
    EXPECT_EQ(Pixel(ToScreen(inked)), Color::black);
    EXPECT_EQ(RowCount(), 1);

    Click(ToScreen(inked));
    ASSERT_TRUE(Selection().IsSelected(shape));
    // The copy lies over its source, so the pixel turns red while the source keeps its black tint.
    // A colour shared between the two would fail the second check.
    Parts().DuplicateSelectedParts();
    Newest().SetTint(Color::Rgb(0xFF0000));
    EXPECT_EQ(Pixel(ToScreen(inked)), Color::Rgb(0xFF0000));
    EXPECT_EQ(shape.Tint(), Color::black);

    // Both shapes go, so that the next round again finds one row and no older ink under its probe.
    SelectOnly({shape, Newest()});
    Parts().DestroySelectedPart();
    StepSeconds(0.3f);
  }
}

TEST_F(DrawingToolsTest, OnlyAPressOnTheCanvasStartsAStrokeAndItEndsAnywhere) {
  // Drawing is switched on once for the whole loop; choosing another kind swaps the tool while the
  // mode stays on.
  Click("Draw");
  for (size_t kind = 0; kind < shapeKindCount; ++kind) {
    Choose(static_cast<ShapeKind>(kind));
    // The first drag begins on a toolbar button and must add no row. The second begins on the
    // canvas and ends on that button, and must still finish its shape.
    Drag(ScreenPosition(Find("Thicker")), ToScreen({0, 0}));
    EXPECT_EQ(RowCount(), kind);
    Drag(ToScreen({0, 0}), ScreenPosition(Find("Thicker")));
    EXPECT_EQ(RowCount(), kind + 1);
  }
  Click("Draw");
  // With drawing stopped, the tagged objects are just the finished shapes, so no waiting tool
  // object is left behind.
  EXPECT_EQ(World::CountWithTag(Tags::part), shapeKindCount);
}

TEST_F(DrawingToolsTest, NoPressOnTheInterfaceDrawsInEitherLayoutByMouseOrFinger) {
  for (const bool isTouchLayout : {false, true}) {
    SCOPED_TRACE(isTouchLayout ? "touch layout" : "desktop layout");
    // The second round expects zero rows again although the first one drew a line, so it relies on
    // this call giving an empty canvas.
    if (isTouchLayout) UseTouchLayout();
    Start(ShapeKind::Line);
    for (const char* control : {"Thicker", "Thinner", "Drawing Toolbar", "Layer Box"}) {
      SCOPED_TRACE(control);
      Click(control);
      // The qualification is needed because the fixture's own Tap, which takes a shape kind, hides
      // the inherited one.
      AppFixture::Tap(control);
      Drag(ScreenPosition(Find(control)), ToScreen({0, 0}));
      EXPECT_EQ(RowCount(), 0);
    }
    Drag(ToScreen({0, 0}), ToScreen({3, 3}));
    EXPECT_EQ(RowCount(), 1) << "the tool was still waiting for a press on the canvas";
  }
}

TEST_F(DrawingToolsTest, ASecondFingerDropsTheStrokeAndTheToolWaitsForANewOne) {
  UseTouchLayout();
  Click("Draw");
  for (size_t kind = 0; kind < shapeKindCount; ++kind) {
    SCOPED_TRACE(ShapeEntry(static_cast<ShapeKind>(kind)).partName);
    Choose(static_cast<ShapeKind>(kind));
    // The pinch of the round before changed the view, so it is put back to give the same world
    // points and the same zoom limit to compare with.
    Camera::Main()->orthographicSize = 20;
    Camera::Main()->GetTransform().SetPosition({0, 0, -10});
    const Vec2 start = ToScreen({-20, -6});
    TouchDown(start, 0);
    TouchMove(start + Vec2(80, 60), 0);
    // The first finger has already begun a stroke here. The second one turns the gesture into a
    // pinch, and the later moves of the first finger must not take the stroke up again.
    SecondFingerSpreads(start + Vec2(300, 0));
    TouchMove(start + Vec2(0, 120), 0);
    TouchUp(0);
    EXPECT_EQ(RowCount(), kind) << "the pinch left a shape";
    EXPECT_LT(Camera::Main()->orthographicSize, 20) << "the pinch zoomed";

    TouchDrag(ToScreen({2, 2}), ToScreen({5, 5}));
    ASSERT_EQ(RowCount(), kind + 1);
    const Rect drawn = Newest().Get<Renderer>()->WorldBounds();
    // The dropped stroke began at x = -20. The widest new shape, the circle around (2, 2) through
    // (5, 5), reaches left only to about -2.4, so -10 separates the two.
    EXPECT_GT(drawn.min.x, -10) << "nothing of the dropped stroke is in the new shape";
    EXPECT_GT(drawn.min.y, -10);
  }
}

TEST_F(DrawingToolsTest, WidthRestylesTheSelectedLineAndSurvivesAnyText) {
  SelectableUnit& line = Draw(ShapeKind::Line, {0, 0}, {3, 4});
  SelectOnly({line});
  auto& field = Find<InputField>("Line Width");
  // The order matters: 150 is the last text that counts, so the checks below find 1.5 only if
  // "nan" and the empty text after it change nothing. A frame is drawn after each text, so that
  // the odd widths also pass through rendering.
  for (const char* text : {"0", "-5", "1e30", "150", "nan", ""}) {
    field.SetText(text);
    Screenshot();
  }
  EXPECT_EQ(line.Get<LineRenderer>()->startWidth, 1.5f);
  // The line spans 3 by 4 and its box grows by the whole width: 3 + 1.5 and 4 + 1.5.
  EXPECT_THAT(line.Get<Collider>()->WorldBounds().Size(), IsAt(4.5f, 5.5f));
}

TEST_F(DrawingToolsTest, WidthTakesOnlyAWholePlainNumberAndShowsTheWidthAgainAfterOther) {
  for (const bool isTouchLayout : {false, true}) {
    SCOPED_TRACE(isTouchLayout ? "touch layout" : "desktop layout");
    if (isTouchLayout) UseTouchLayout();
    auto& field = Find<InputField>("Line Width");
    const auto press = [&](Vec2 point) {
      StepSeconds(0.3f);
      isTouchLayout ? AppFixture::Tap(point) : Click(point);
    };
    // Each text is pasted, not set, so it goes through the field's own input handling. A leading
    // space, an exponent, a second point, letters or too many digits leave the width at 0.25.
    for (const char* text : {"12345678901234567890", " 40", "4e1", "4.0.1", "abc"}) {
      SCOPED_TRACE(text);
      clipboard->text = text;
      press(ScreenPosition(field.Owner()));
      PressKey(Key::V, {.control = true});
      EXPECT_FLOAT_EQ(DrawingSettings::Instance().LineWidth(), 0.25f);
      // Pressing the canvas leaves the field, and only after that is its text expected to show the
      // width in force again.
      press(ToScreen({-20, 12}));
      EXPECT_EQ(field.Text(), "25");
    }
  }
}

TEST_F(DrawingToolsTest, FreeHandRibbonHasItsWidthAcrossTheStrokeAndPointedEnds) {
  const Mesh& mesh = *Draw(ShapeKind::FreeDraw, {2, 0}, {8, 0}).Get<MeshRenderer>()->mesh;
  EXPECT_THAT(mesh.vertices.front(), IsAt(2, 0));
  // Vertices come in pairs across the stroke. This pair lies inside the strip and is a full width
  // apart, while the first and last vertices sit on the stroke's own end points.
  EXPECT_THAT(mesh.vertices.at(8) - mesh.vertices.at(9), IsAt(0, 0.25f));
  EXPECT_THAT(mesh.vertices.back(), IsAt(8, 0));
  EXPECT_EQ(mesh.uv.back(), Vec2(1, 1));
}

TEST_F(DrawingToolsTest, AnotherToolOrLeavingTheEditorEndsDrawing) {
  Click("Draw");
  PressKey(Key::T);
  EXPECT_FALSE(DrawingSettings::Instance().IsDrawing());
  // The tool chosen by the key keeps the selection box off, whereas leaving the editor, below,
  // turns both selection switches back on.
  EXPECT_FALSE(Selection().DoSelectionBox);

  Click("Draw");
  LoadScene(Constants::WeaponBuildSceneName);
  EXPECT_FALSE(DrawingSettings::Instance().IsDrawing());
  EXPECT_TRUE(Selection().IsSelectingAllowed && Selection().DoSelectionBox);
}

TEST_F(DrawingToolsTest, ToolbarStartsIdleWithTheDrawingSettings) {
  EXPECT_EQ(Find<InputField>("Line Width").Text(), "25");
  EXPECT_FLOAT_EQ(Find<Slider>("Line Width Slider").Value(), 0.25f);
  EXPECT_EQ(Find<Image>("Drawing Color").color, Color::black);

  Choose(ShapeKind::Circle);
  // Choosing a kind alone creates nothing. The waiting tool object appears when Draw is pressed,
  // and it already belongs to the chosen kind.
  EXPECT_EQ(ShapeCount(), 0);
  Click("Draw");
  ASSERT_EQ(ShapeCount(), 1);
  EXPECT_TRUE(World::FindWithTag(Tags::part)->Get<DrawCircleOutline>());
  EXPECT_EQ(Find<Label>("Draw/Text").Text(), "Stop");
}

TEST_F(DrawingToolsTest, WidthControlsFollowEachOtherAndSetTheWidthOnce) {
  auto& field = Find<InputField>("Line Width");
  auto& slider = Find<Slider>("Line Width Slider");
  std::vector<float> widths;
  DrawingSettings::Instance().OnLineWidthChange.Subscribe(
      [&] { widths.push_back(DrawingSettings::Instance().LineWidth()); });

  // The field and the slider update each other, so an echo would show up as a second entry in the
  // list. The empty text adds no entry, and "5" adds exactly one, 0.05.
  field.SetText("");
  field.SetText("5");
  EXPECT_THAT(widths, testing::ElementsAre(0.05f));
  EXPECT_FLOAT_EQ(slider.Value(), 0.05f);

  slider.SetValue(0.4f);
  EXPECT_EQ(field.Text(), "40");
  EXPECT_THAT(widths, testing::ElementsAre(0.05f, 0.4f));

  field.SetText("0");
  // Zero is no floor: one step down from 0 shows -1 and stores -0.01.
  Click("Thinner");
  EXPECT_EQ(field.Text(), "-1");
  EXPECT_FLOAT_EQ(DrawingSettings::Instance().LineWidth(), -0.01f);
}

TEST_F(DrawingToolsTest, SelectedShapeShowsItsOwnWidthAndColourWithoutTakingThem) {
  auto& field = Find<InputField>("Line Width");
  const auto shown = [&] {
    return std::tuple(field.Text(), Find<Slider>("Line Width Slider").Value(),
                      Find<Image>("Drawing Color").color);
  };
  const auto clickEmptyCanvas = [&] {
    StepSeconds(0.3f);
    Click(ToScreen({-20, 12}));
  };
  field.SetText("150");
  SelectableUnit& line = Draw(ShapeKind::Line, {0, 0}, {3, 4});
  line.SetTint(Color::Rgb(0x2060C0));
  // The line is not selected yet, so this changes only the width for new shapes and leaves the
  // line at 1.5.
  field.SetText("25");

  SelectOnly({line});
  // The field shows the line's real width, 150, while the slider stops at its end, 1. The drawing
  // settings keep 0.25 and black, so looking at a shape does not change what is drawn next.
  EXPECT_EQ(shown(), std::tuple("150", 1.f, Color::Rgb(0x2060C0)));
  EXPECT_FLOAT_EQ(DrawingSettings::Instance().LineWidth(), 0.25f);
  EXPECT_EQ(DrawingSettings::Instance().DrawingColor(), Color::black);
  clickEmptyCanvas();
  EXPECT_EQ(shown(), std::tuple("25", 0.25f, Color::black));

  // A finished free-hand strip keeps its width, and shows that one.
  SelectableUnit& ribbon = Draw(ShapeKind::FreeDraw, {0, -3}, {3, -3});
  // Taken by value, so that it can be compared with the mesh after the width has been changed and
  // the ribbon selected.
  const Mesh strip = *ribbon.Get<MeshRenderer>()->mesh;
  field.SetText("60");
  SelectOnly({ribbon});
  EXPECT_EQ(field.Text(), "25");
  EXPECT_EQ(*ribbon.Get<MeshRenderer>()->mesh, strip);
  clickEmptyCanvas();
  EXPECT_EQ(field.Text(), "60");

  // The shape selected last shows, until it goes; parts that come or go change nothing.
  SelectableUnit& barrel = Place("mid_barrel", {8, 8});
  // The barrel is selected last but has no drawing width, so the ribbon before it decides and the
  // field shows 25. Once barrel and ribbon are gone, the line's 150 comes back.
  SelectOnly({line, ribbon, barrel});
  EXPECT_EQ(field.Text(), "25");
  Selection().Deselect(&barrel);
  Step();
  EXPECT_EQ(field.Text(), "25");
  Selection().Deselect(&ribbon);
  Step();
  EXPECT_EQ(field.Text(), "150");
}

TEST_F(DrawingToolsTest, CancelledPickerLeavesTheDrawingColourAndTheShapesAsTheyWere) {
  SelectableUnit& square = Draw(ShapeKind::RectangleFill, {0, 0}, {2, -2});
  square.SetTint(Color::Rgb(0x2060C0));
  SelectOnly({square});
  Click("Drawing Color");
  StepSeconds(0.5f);
  Find<ColorPicker>("Color Picker(Clone)").SetFromHex("C03020FF");
  // Two different colours have to come back: the square's own blue and the black of the drawing
  // settings. Restoring one value to both would fail here.
  Click("Cancel");
  StepSeconds(0.5f);
  EXPECT_EQ(square.Tint(), Color::Rgb(0x2060C0));
  EXPECT_EQ(Find<Image>("Drawing Color").color, Color::Rgb(0x2060C0));
  EXPECT_EQ(DrawingSettings::Instance().DrawingColor(), Color::black);

  SelectOnly({});
  EXPECT_EQ(Find<Image>("Drawing Color").color, Color::black);
  SelectableUnit& next = Draw(ShapeKind::RectangleFill, {4, 0}, {6, -2});
  EXPECT_EQ(next.Tint(), Color::black);
}

TEST_F(DrawingToolsTest, PickerRecoloursTheSelectedShapesLiveAndOpensOnlyOnce) {
  SelectableUnit& square = Draw(ShapeKind::RectangleFill, {0, 0}, {2, -2});
  SelectOnly({square});
  Click("Drawing Color");
  StepSeconds(0.5f);
  auto& picker = Find<ColorPicker>("Color Picker(Clone)");
  // No Done yet: the square and the drawing colour both follow the picker while it is open.
  picker.SetFromHex("C03020FF");
  EXPECT_EQ(square.Tint(), Color::Rgb(0xC03020));
  EXPECT_EQ(DrawingSettings::Instance().DrawingColor(), Color::Rgb(0xC03020));
  // A filled shape has no line width, so a new width must leave its scale of 2 by 2 alone.
  Find<InputField>("Line Width").SetText("80");
  EXPECT_THAT(square.GetTransform().LocalScale(), IsAt(2, 2));

  // The backdrop would catch a click, so the button is pressed directly.
  Find<Button>("Drawing Color").Click();
  Step();
  EXPECT_EQ(World::CountWithTag(Tags::colorPicker), 1);
  Click("Done");
  StepSeconds(0.5f);
  EXPECT_EQ(World::CountWithTag(Tags::colorPicker), 0);
  // The colour is looked up in SettingsManager only after Done has closed the picker.
  EXPECT_EQ(SettingsManager::Instance().DrawingColor(), Color::Rgb(0xC03020));
  EXPECT_EQ(Find<Image>("Drawing Color").color, Color::Rgb(0xC03020));
}

TEST_F(DrawingToolsTest, NoWidthAndNoSizeStopsDrawingOrPicking) {
  drawsFrames = false;  // Each Screenshot still draws.
  for (const char* width : {"0", "-500", "1e30"}) {
    SCOPED_TRACE(width);
    Find<InputField>("Line Width").SetText(width);
    for (int kind = 0; kind < shapeKindCount; ++kind) {
      Tap(static_cast<ShapeKind>(kind), {1, 1});
      // From and to share x = -3, so the shape has a height but no breadth, while the tap before
      // it has neither.
      Draw(static_cast<ShapeKind>(kind), {-3, 2}, {-3, -2});
    }
    Screenshot();
    // These clicks pick at the tapped point, on the middle of the upright drags and away from
    // both, so hit testing also meets the degenerate shapes.
    Click(ToScreen({1, 1}));
    Click(ToScreen({-3, 0}));
    Click(ToScreen({6, 6}));
    Screenshot();
  }
  // Three widths, and for each kind one tap and one drag: every one of them must leave a row.
  EXPECT_EQ(RowCount(), 3 * 2 * shapeKindCount);
}

}  // namespace

}  // namespace kastrell
