/*
 * Draws small scenes to a 100 x 100 pixel screen and checks the pixels that come out. Most tests
 * add renderers to fresh objects and call `Draw`, which draws a frame and captures the screen into
 * `shot`; `At`, `Ink` and `PartlyCoveredPixels` then read `shot`, so they describe the last `Draw`
 * and not changes made since. Areas of world shapes are plain geometry times 100, since ten pixels
 * to the unit make a hundred to the square unit.
 */
#include <filesystem>
#include <limits>
#include <numbers>

#include "engine/core/png.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/picture_atlas.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/store/folders.h"
#include "support/app_fixture.h"

namespace kastrell {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};

MATCHER_P(Shows, expected, "") { return glm::distance(arg.ToVec4(), expected.ToVec4()) < 0.03f; }

/// A black screen of 100 x 100 pixels, ten to the unit, with the world's origin in its middle.
class DrawingTest : public AppFixture {
 protected:
  // `camera` has a member initializer, so it is made before this body runs and the step already
  // finds a camera in the scene.
  DrawingTest() : AppFixture({100, 100}) { Step(); }

  template <class T>
  static T& Add() {
    return Object::Create("Thing").Add<T>();
  }

  static SpriteRenderer& AddSquare(Color color, float side = 4) {
    auto& square = Add<SpriteRenderer>();
    square.sprite = Sprite::Solid(Vec2(side));
    square.color = color;
    return square;
  }

  /// Red at the top left, green at the top right, blue below.
  static Bitmap Quadrants() {
    Bitmap bitmap = Bitmap::Filled({2, 2}, blue);
    bitmap.Set(0, 0, red);
    bitmap.Set(1, 0, green);
    return bitmap;
  }

  MaterialPtr MaterialWithShader(std::string_view source) {
    const std::string name = std::to_string(++shaderCount) + ".glsl";
    WriteDataFile(name, source);
    return std::make_shared<Material>(
        Material{.shader = std::filesystem::relative(DataPath(name), Folders::Asset("shaders"))});
  }

  // The screen is captured even when no frame was drawn, so `shot` then holds what the screen
  // still shows.
  bool Draw(const Graphics::Overlay& overlay = {}) {
    const bool wasDrawn = Graphics::Instance().DrawFrame(overlay);
    shot = Graphics::Instance().CaptureScreen();
    return wasDrawn;
  }

  // Flips y, so tests count from the bottom as the world and the painter do: `At(52, 88)` reads
  // row 11 of the bitmap.
  Color At(int x, int y) const { return shot.At(x, shot.size.y - 1 - y); }

  /// The area in pixels that white shapes cover.
  float Ink() const {
    float sum = 0;
    for (size_t i = 0; i < shot.rgba.size(); i += 4) sum += shot.rgba[i];
    return sum / 255;
  }

  int PartlyCoveredPixels() const {
    int count = 0;
    for (size_t i = 0; i < shot.rgba.size(); i += 4)
      count += shot.rgba[i] > 30 && shot.rgba[i] < 225;
    return count;
  }

  /// Red where it is drawn from its own picture, `distant` where from the atlas.
  static SpriteRenderer& AddPartPicture(Color distant, Vec2 position, float side = 4) {
    auto& part = Add<SpriteRenderer>();
    part.sprite = {std::make_shared<Texture>(Bitmap::Filled({8, 8}, red)),
                   Rect::Around(Vec2(0), Vec2(side)),
                   std::make_shared<Texture>(Bitmap::Filled({40, 40}, distant))};
    part.GetTransform().SetPosition(Vec3(position, 0));
    return part;
  }

  Ref<Camera> camera = Add<Camera>();
  Bitmap shot;
  int shaderCount = 0;
};

TEST_F(DrawingTest, SpriteStandsUprightAndFlipsAboutItsPivot) {
  WriteDataFile("picture.png", EncodePng(Quadrants(), true));
  auto& renderer = Add<SpriteRenderer>();
  renderer.sprite = {Texture::FromFile(DataPath("picture.png")), {{0, 0}, {4, 4}}};
  Draw();
  // The pivot is the lower left corner, so the picture fills pixels 50 to 89. The points lie near
  // its corners, where neighbouring texels do not blend in.
  EXPECT_THAT(At(52, 88), Shows(red));
  EXPECT_THAT(At(88, 88), Shows(green));
  EXPECT_THAT(At(52, 52), Shows(blue));

  renderer.SetFlipX(true);
  renderer.sprite.texture->Unload();
  Draw();
  EXPECT_THAT(At(12, 88), Shows(green));
  EXPECT_THAT(At(88, 88), Shows(Color::black));
  EXPECT_EQ(renderer.WorldBounds(), (Rect{{-4, 0}, {0, 4}}));
}

TEST_F(DrawingTest, DrawsByLayerThenOrderThenArrival) {
  auto& first = AddSquare(red);
  auto& second = AddSquare(green);
  // Switching off and on must not count as a new arrival; if it did, red would come last and cover
  // green.
  first.SetEnabled(false);
  first.SetEnabled(true);
  Draw();
  EXPECT_THAT(At(50, 50), Shows(green));
  first.sortingOrder = 1;
  Draw();
  EXPECT_THAT(At(50, 50), Shows(red));
  second.sortingLayer = SortingLayer::Markers;
  Draw();
  EXPECT_THAT(At(50, 50), Shows(green));
}

TEST_F(DrawingTest, TargetKeepsItsLayerWithStraightAlphaAndNoDarkFringe) {
  AddSquare(green, 10);
  Bitmap picture = Bitmap::Filled({2, 1}, Color::clear);
  picture.Set(0, 0, red);
  auto& renderer = Add<SpriteRenderer>();
  renderer.sprite = {std::make_shared<Texture>(picture), Rect::Around({}, Vec2(10))};
  renderer.Owner().layer = Layer::PreviewLayer;

  auto& preview = Add<Camera>();
  // An odd side puts the centre of pixel 50 exactly on the border between the two texels (50.5 /
  // 101 = 0.5), where red and clear mix evenly. Straight alpha keeps red at 1 there with alpha
  // 0.5; a red of 0.5 would be the dark fringe.
  preview.target = std::make_shared<RenderTarget>(IVec2(101));
  preview.backgroundColor = Color::clear;
  preview.layerMask = MaskOf(Layer::PreviewLayer);
  Draw();
  renderer.Owner().DestroyNow();

  const Bitmap pixels = preview.target->ReadPixels();
  EXPECT_THAT(pixels.At(5, 50), Shows(red));
  EXPECT_THAT(pixels.At(50, 50), Shows(red.WithAlpha(0.5f)));
  EXPECT_THAT(pixels.At(95, 50), Shows(Color::clear));
  EXPECT_EQ(Camera::Main(), camera.Get());
}

TEST_F(DrawingTest, CameraConvertsPointsAsItDrawsThem) {
  camera->GetTransform().SetPosition({7, -3, -10});
  camera->orthographicSize = 2.5f;
  AddSquare(red, 0.2f).GetTransform().SetPosition({8, -2, 0});
  Draw();
  EXPECT_THAT(At(70, 70), Shows(red));
  EXPECT_EQ(camera->WorldToScreen({8, -2, 0}), Vec2(70, 70));
  EXPECT_EQ(camera->ScreenToWorld({70, 70}), Vec3(8, -2, 0));
  camera->orthographicSize = 0;
  EXPECT_TRUE(IsFinite(camera->WorldToScreen({8, -2, 0})));
}

TEST_F(DrawingTest, LinesCoverTheirTrueAreaWhateverTheScale) {
  const struct {
    const char* name;
    std::vector<Vec3> points;
    float width;
    bool loop;
    // In pixels. The slanted line is 5 units long (3 by 4), so 50 x 6 = 300; the loop is a square
    // of side 5 with a hole of side 3, so 25 - 9 = 16 square units or 1600. Doubling back covers
    // the same ground once, bad points are passed over, and where the area is 0 the tolerance is 0
    // as well.
    float area;
  } cases[] = {
      {"slanted", {{-1, -1.5, 0}, {2, 2.5, 0}}, 0.6f, false, 300},
      {"thinner than a pixel", {{-1, -1.5, 0}, {2, 2.5, 0}}, 0.04f, false, 20},
      {"mitred loop", {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}}, 1, true, 1600},
      {"doubling back", {{0, 0, 0}, {3, 0, 0}, {0, 0, 0}}, 1, false, 300},
      {"dot", {{1, 1, 0}, {1, 1, 0}}, 2, false, 100 * pi},
      {"bad point", {{0, 0, 0}, {notANumber, 0, 0}, {1e30f, 0, 0}, {3, 0, 0}}, 1, false, 300},
      {"huge width", {{-9, 0, 0}, {9, 0, 0}}, 1e30f, false, 10000},
      {"negative width", {{0, 0, 0}, {3, 0, 0}}, -1, false, 0},
      {"bad width", {{0, 0, 0}, {3, 0, 0}}, notANumber, false, 0},
  };
  const Vec3 scale(-2, 0.5f, 1);
  auto& line = Add<LineRenderer>();
  line.GetTransform().SetLocalScale(scale);
  for (const auto& each : cases) {
    line.points = each.points;
    // Undoes the object's scale, so the points land where the table puts them. The width is not
    // divided, as the scale must not change it.
    for (Vec3& point : line.points) point /= scale;
    line.SetWidth(each.width);
    line.loop = each.loop;
    Draw();
    EXPECT_NEAR(Ink(), each.area, each.area * 0.03f) << each.name;
  }
}

TEST_F(DrawingTest, TurnedSpriteHasSmoothEdgesAndItsTrueArea) {
  AddSquare(Color::white).GetTransform().SetEulerAngles({0, 0, 20});
  Draw();
  EXPECT_NEAR(Ink(), 1600, 8);
  EXPECT_GT(PartlyCoveredPixels(), 80);
}

TEST_F(DrawingTest, MeshHasASmoothOutlineNoSeamAndFollowsEdits) {
  auto& renderer = Add<MeshRenderer>();
  // The first two triangles share the edge from 0 to 2 but wind opposite ways. The others use
  // index 99, index -1 and the vertex that is not a number, and one index is left over; all of
  // these must be passed over.
  renderer.mesh = std::make_shared<Mesh>(
      Mesh{.vertices = {{-3, -2, 0}, {2, -3, 0}, {3, 2, 0}, {-2, 3, 0}, {notANumber, 0, 0}},
           .triangles = {0, 1, 2, 0, 3, 2, 0, 1, 99, -1, 1, 2, 0, 1, 4, 0}});
  renderer.GetTransform().SetLocalScale({-1, 1, 1});
  Draw();
  EXPECT_GT(PartlyCoveredPixels(), 100);

  renderer.OwnMaterial()->color.a = 0.5f;
  Draw();
  // The row crosses the shared edge near x = 50. Drawn twice there, half opacity would give 0.75,
  // and two half-covered edges about 0.44, so an even 0.5 means no seam.
  for (int x = 30; x < 70; ++x) EXPECT_NEAR(At(x, 50).r, 0.5f, 0.01f) << x;
  EXPECT_EQ(Material::Default()->color, Color::white);

  renderer.mesh->triangles.clear();
  Draw();
  EXPECT_EQ(Ink(), 0);
}

TEST_F(DrawingTest, ShaderPatternFlipsWithThePictureAndCopiesShareADrawCall) {
  const MaterialPtr style = MaterialWithShader(
      "#include \"picture.glsl\"\n"
      "vec4 Shade(Surface s) { return s.texel * palette[s.position.x > 1.0 ? 1 : 0]; }");
  style->palette = {red, green};
  auto& square = AddSquare(Color::white);
  square.SetSharedMaterial(style);
  square.SetFlipX(true);
  auto& twin = Add<SpriteRenderer>();
  twin.sprite = square.sprite;
  twin.GetTransform().SetPosition({0, 5, 0});
  twin.SetSharedMaterial(style);
  twin.OwnMaterial()->color = {0.5f, 1, 1};
  Draw();
  // World x of about -1.5 is 1.5 in the flipped picture, beyond the shader's limit of 1.0, so it
  // takes the second colour; -0.5 becomes 0.5 and takes the first.
  EXPECT_THAT(At(35, 50), Shows(green));
  EXPECT_THAT(At(45, 50), Shows(red));
  EXPECT_THAT(At(50, 95), Shows(Color{0.5f, 0, 0}));
  EXPECT_EQ(Graphics::Instance().DrawCallCount(), 1);

  twin.OwnMaterial()->palette[0] = blue;
  Draw([&](Painter& painter) {
    painter.DrawSprite({{0, 0}, {20, 20}}, square.sprite, Color::white, style.get());
  });
  EXPECT_THAT(At(50, 95), Shows(blue));
  // Surface positions stay in the sprite's units here too: 20 pixels span 4 units, so pixel 13 is
  // at about 0.7 and pixel 17 at about 1.5.
  EXPECT_THAT(At(13, 10), Shows(red));
  EXPECT_THAT(At(17, 10), Shows(green));
}

TEST_F(DrawingTest, SmallPicturesAreDrawnFromTheirDistantCopiesAndPlainOnesShareAPage) {
  auto& left = AddPartPicture(green, {-2.5f, 0});
  AddPartPicture(blue, {2.5f, 0});
  Sprite close = left.sprite;
  // Half a unit on 20 pixels makes 40 pixels to the unit. The choice of picture goes by this
  // scale, although the distant one has pixels enough for the space.
  close.bounds = Rect::Around(Vec2(0), Vec2(0.5f));
  Draw([&](Painter& painter) {
    painter.DrawSprite({{0, 0}, {20, 20}}, left.sprite, Color::white, nullptr, {{0, 0}, {0.5f, 1}});
    painter.DrawSprite({{80, 0}, {100, 20}}, close);
  });
  EXPECT_THAT(At(25, 50), Shows(green));
  EXPECT_THAT(At(75, 50), Shows(blue));
  EXPECT_THAT(At(10, 10), Shows(green));
  EXPECT_THAT(At(90, 10), Shows(red)) << "forty pixels a unit is too close for the atlas";
  EXPECT_EQ(Graphics::Instance().DrawCallCount(), 2);

  left.SetSharedMaterial(
      MaterialWithShader("#include \"picture.glsl\"\nvec4 Shade(Surface s) { return s.texel; }"));
  Draw();
  EXPECT_THAT(At(25, 50), Shows(green)) << "from its own distant picture";
  EXPECT_EQ(Graphics::Instance().DrawCallCount(), 2);

  camera->orthographicSize = 1.2f;  // about 42 pixels a unit
  camera->GetTransform().SetPosition({2.5f, 0, -10});
  Draw();
  EXPECT_THAT(At(50, 50), Shows(red));
}

TEST_F(DrawingTest, AtlasNeighboursStayApartWhenShownTiny) {
  AddPartPicture(red, {0, 0});
  Draw();
  AddPartPicture(blue, {4, 4});  // placed beside it in the page, which has been sent already
  Draw();
  EXPECT_THAT(At(90, 90), Shows(blue));
  camera->orthographicSize = 100;  // two pixels for the red picture's forty
  Draw();
  // Blue now starts at pixel row 51, above the row read here, so blue in it could only have leaked
  // from the neighbour in the page.
  float reddest = 0;
  for (int x = 48; x <= 51; ++x) {
    EXPECT_LT(At(x, 50).b, 0.01f) << x;
    reddest = std::max(reddest, At(x, 50).r);
  }
  EXPECT_GT(reddest, 0.2f);
}

TEST(PictureAtlasTest, PagesKeepPicturesApartAndOpenAnotherWhenFull) {
  PictureAtlas atlas;
  std::vector<PictureSource> places;
  for (int i = 0; i < 10; ++i) {
    places.push_back(atlas.Find(std::make_shared<Texture>(Bitmap::Filled({500, 590 + i}, red))));
    ASSERT_TRUE(places.back().texture);
  }
  EXPECT_EQ(atlas.PageCount(), 2);
  // The gap in the page's 0 to 1 range. Growing by slightly less than it allows for rounding when
  // neighbours lie exactly one gap apart.
  constexpr float gap = float{PictureAtlas::gap} / PictureAtlas::pageSide;
  for (size_t a = 0; a < places.size(); ++a) {
    EXPECT_TRUE(Rect({0, 0}, {1, 1}).Contains(places[a].uv.min)) << a;
    EXPECT_TRUE(Rect({0, 0}, {1, 1}).Contains(places[a].uv.max)) << a;
    for (size_t b = a + 1; b < places.size(); ++b) {
      if (places[a].texture != places[b].texture) continue;
      EXPECT_FALSE(places[a].uv.Grown(gap * 0.99f).Overlaps(places[b].uv)) << a << ", " << b;
    }
  }
  const auto picture = std::make_shared<Texture>(Bitmap::Filled({8, 8}, red));
  EXPECT_EQ(atlas.Find(picture).uv, atlas.Find(picture).uv);
  EXPECT_FALSE(atlas.Find(std::make_shared<Texture>(Bitmap::Filled({2100, 8}, red))).texture);
  EXPECT_FALSE(atlas.Find(nullptr).texture);
}

TEST_F(DrawingTest, FaultyShaderAndMissingPictureAreLoggedOnceAndSpareTheRest) {
  AddSquare(red).SetSharedMaterial(MaterialWithShader("nonsense"));
  AddSquare(green).sprite.texture = Texture::FromFile(DataPath("missing.png"));
  AllowErrors();
  Draw();
  // Green arrives last and would cover red if it were drawn. So the missing picture leaves no
  // mark, and the square with the faulty shader still appears in its own colour.
  EXPECT_THAT(At(50, 50), Shows(red));
  EXPECT_EQ(LogLines("does not compile").size(), 1);
  EXPECT_EQ(LogLines("missing.png").size(), 1);
}

TEST_F(DrawingTest, OnlyFramesThatDifferAreDrawn) {
  drawsFrames = false;
  auto& square = AddSquare(Color::white);
  EXPECT_TRUE(Draw());
  Step();
  // This square lies 50 units to the right, outside a view that ends at 5, so neither it nor the
  // step changes the picture.
  AddSquare(red).GetTransform().SetPosition({50, 0, 0});
  EXPECT_FALSE(Draw());
  EXPECT_THAT(At(50, 50), Shows(Color::white));

  square.sprite.texture->Update({0, 0}, Bitmap::Filled({1, 1}, blue));
  EXPECT_TRUE(Draw());
  EXPECT_THAT(At(50, 50), Shows(blue));
  Graphics::Instance().ForceRedraw();
  EXPECT_TRUE(Draw());

  square.SetSharedMaterial(MaterialWithShader("vec4 Shade(Surface s) { return vec4(time); }"));
  EXPECT_TRUE(Draw());
  Step();
  EXPECT_TRUE(Draw());
}

TEST_F(DrawingTest, PainterShapesAreCrispAndCoverTheirTrueArea) {
  const Rect box{{10.2f, 10.2f}, {70.2f, 50.2f}};
  // The radius of 100 is cut to 20, half the shorter side, which leaves a middle of 20 x 40 and a
  // full circle: 800 + 400 pi. Row 10 is fully white although the box starts at 10.2, as edges are
  // moved to whole pixels.
  Draw([&](Painter& painter) { painter.FillRect(box, Color::white, 100); });
  EXPECT_NEAR(Ink(), 800 + 400 * pi, 12);
  EXPECT_THAT(At(40, 10), Shows(Color::white));
  EXPECT_THAT(At(40, 9), Shows(Color::black));

  Draw([&](Painter& painter) { painter.OutlineRect(box, Color::white, 0, 2); });
  EXPECT_NEAR(Ink(), 60 * 40 - 56 * 36, 2);

  Draw([&](Painter& painter) { painter.DrawShadow(box, Color::white, 4, 8); });
  EXPECT_NEAR(Ink(), 2400, 60);
  EXPECT_NEAR(At(40, 50).r, 0.5f, 0.1f);

  Draw([&](Painter& painter) { painter.FillGradient(box, {red, green, blue, Color::black}); });
  EXPECT_THAT(At(40, 30), Shows(Color{0.25f, 0.25f, 0.25f}));
  EXPECT_GT(At(69, 49).b, 0.95f);
}

TEST_F(DrawingTest, PainterNestsClipsAndOpacityAndReadsAtlasPieces) {
  const auto atlas =
      std::make_shared<Texture>(Bitmap::Filled({4, 4}, Color::clear), Texture::Mipmaps::No);
  const auto paint = [&](Painter& painter) {
    // The clips meet in 20 to 30 by 10 to 30, which is 200 pixels, and half opacity makes that
    // 100. The glyph lies outside the first clip, so it shows later in full colour only if
    // everything was popped.
    painter.PushClip({{0, 0}, {30, 30}});
    painter.PushClip({{20, 10}, {90, 90}});
    painter.PushOpacity(0.5f);
    painter.FillRect({{0, 0}, {100, 100}}, Color::white);
    painter.PopOpacity();
    painter.PopClip();
    painter.PopClip();
    painter.DrawGlyph({{60, 60}, {62, 62}}, atlas, {1, 0}, {2, 2}, Color::white);
  };
  Draw(paint);
  EXPECT_NEAR(Ink(), 100, 1);
  atlas->Update({1, 0}, Quadrants());
  Draw(paint);
  EXPECT_THAT(At(61, 61), Shows(green));
  EXPECT_THAT(At(60, 60), Shows(blue));
}

}  // namespace
}  // namespace kastrell
