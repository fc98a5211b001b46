/*
 * Checks that reading a catalogue survives faulty entries. The fixture lays out an asset folder
 * with an index and one catalogue file of the test's own, links everything else from the shipped
 * assets, and makes that folder the current one. The Catalogue must be constructed after that, as
 * it reads while being built; the test then checks both what it kept and what was logged.
 */
#include <filesystem>
#include <fstream>

#include "engine/store/folders.h"
#include "model/catalogue/catalogue.h"
#include "support/app_fixture.h"

namespace kastrell {
namespace {

namespace fs = std::filesystem;

/// Reads a catalogue of its own beside the shipped drawings.
class CatalogueReaderTest : public AppFixture {
 protected:
  void UseCatalogue(const std::string& index, const std::string& file) {
    const fs::path shipped = fs::path(Folders::Asset("")).parent_path();
    const fs::path assets = fs::path(DataPath()).parent_path() / "assets";
    fs::create_directories(assets / "catalogue");
    for (const auto& entry : fs::directory_iterator(shipped)) {
      // A real catalogue folder was made above, so a link of the same name would fail here.
      if (entry.path().filename() != "catalogue")
        fs::create_symlink(entry.path(), assets / entry.path().filename());
    }
    WriteFile(assets / "catalogue/index.json", index);
    WriteFile(assets / "catalogue/mine.json", file);
    // Only the assets path changes; data and pictures stay as the folders in use give them.
    Folders::Provide(std::make_unique<Folders>(
        Folders::Paths{Folders::Data(), assets.string(), Folders::Pictures()}));
  }

  static void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path) << text;
  }
};

TEST_F(CatalogueReaderTest, AFaultyEntryIsReportedByFileAndFieldAndLeftOut) {
  AllowErrors();
  // The index names gone.json, which is never written, so a missing file is among the faults.
  UseCatalogue(R"(["mine.json", "gone.json"])", R"({
    "parts": [
      {"id": "good", "name": "Good", "drawing": "assault_rifle/upper_receiver.svg",
       "partType": "Receiver", "subPartType": "UReceiver", "weaponType": "AssaultRifle"},
      {"id": "misspelt", "name": "Misspelt", "drawing": "assault_rifle/upper_receiver.svg",
       "partType": "Reciever", "subPartType": "UReceiver", "weaponType": "AssaultRifle"},
      {"id": "good", "name": "Again", "drawing": "assault_rifle/upper_receiver.svg",
       "partType": "Receiver", "subPartType": "UReceiver", "weaponType": "AssaultRifle"}
    ],
    "presets": [{"id": "kit", "name": "Kit", "weaponType": "SMG",
                 "parts": [{"part": "good", "offset": [0, 0]}, {"part": "lost", "offset": [0, 0]}]}],
    "styles": [{"id": "murky", "name": "Murky", "materialType": "Color", "palette": ["#12"]}]
  })");

  const Catalogue catalogue;
  ASSERT_NE(catalogue.FindPart("good"), nullptr);
  EXPECT_EQ(catalogue.FindPart("good")->partName, "Good");
  EXPECT_EQ(catalogue.parts.weaponPartSOList.size(), 1);
  EXPECT_EQ(catalogue.FindPart("misspelt"), nullptr);
  // The kit is left out whole, though the first of its two parts exists.
  EXPECT_EQ(catalogue.FindPart("kit"), nullptr);
  EXPECT_EQ(catalogue.FindStyle("murky"), nullptr);
  // Reports count entries from 1: the misspelt part, second in its array, is entry 2.
  for (const char* report :
       {R"(mine.json, entry 2 of "parts", field "partType": there is no kind Reciever)",
        R"(mine.json, entry 3 of "parts", field "id": good is taken)",
        R"(mine.json, entry 1 of "presets", field "part": there is no lost)",
        R"(mine.json, entry 1 of "styles", field "palette": #12 is not a colour)", "gone.json"}) {
    EXPECT_TRUE(HasLogged(report)) << report;
  }
}

}  // namespace

}  // namespace kastrell
