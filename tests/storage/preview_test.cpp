#include "engine/core/png.h"
#include "storage/save_build_manager.h"
#include "storage/storage_fixture.h"

namespace kastrell {
namespace {

class PreviewTest : public StorageFixture {
 protected:
  Bitmap PictureOf(std::string_view name) const {
    return DecodePng(ReadDataFile(std::string(name) + ".png"));
  }

  struct Box {
    int left, top, right, bottom;
  };

  /// The smallest box around the pixels that are not see-through. Right is -1 for none.
  static Box Drawn(const Bitmap& picture) {
    Box box{picture.size.x, picture.size.y, -1, -1};
    for (int y = 0; y < picture.size.y; ++y) {
      for (int x = 0; x < picture.size.x; ++x) {
        if (picture.At(x, y).a == 0) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
      }
    }
    return box;
  }
};

TEST_F(PreviewTest, EachSaveGetsAPictureOfItsOwnBuildFramedToIt) {
  SaveAs("Empty");
  const Bitmap empty = PictureOf("Empty");
  EXPECT_EQ(empty.size, IVec2(512, 512));
  EXPECT_EQ(Drawn(empty).right, -1) << "an empty build's picture is see-through";

  Place("mid_barrel", {30, 20});
  SaveBuildManager& storage = SaveBuildManager::Instance();
  ASSERT_TRUE(storage.SaveInstances("Barrel", false));
  Place("curved_mag", {30, -20});
  ASSERT_TRUE(storage.SaveInstances("Barrel and Mag", false));
  Step(2);

  // The barrel is wide: it fills the width, and is centred up and down.
  const Box barrel = Drawn(PictureOf("Barrel"));
  EXPECT_LE(barrel.left, 1);
  EXPECT_GE(barrel.right, 510);
  EXPECT_NEAR(barrel.top + barrel.bottom, 511, 2);
  EXPECT_GT(barrel.top, 200);
  // With the magazine below it, the build is taller and fills the height.
  const Box both = Drawn(PictureOf("Barrel and Mag"));
  EXPECT_LE(both.top, 1);
  EXPECT_GE(both.bottom, 510);
}

}  // namespace

}  // namespace kastrell
