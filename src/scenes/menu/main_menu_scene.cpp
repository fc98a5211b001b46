/*
 * Assembles the front page from the back forwards: camera, canvas, a page column painted by the
 * drafting board, then heading, showcase, choices and links in reading order. The corner items go
 * on the canvas rather than the page, so the column does not arrange them. Choices and links are
 * handed to handler components on their own rows, and the start-up services live on an object
 * outside the canvas.
 */
#include "scenes/menu/main_menu_scene.h"

#include <map>

#include "model/catalogue/catalogue.h"
#include "scenes/dialogs.h"
#include "scenes/menu/branding.h"
#include "scenes/menu/drafting_board.h"
#include "scenes/menu/preset_picture.h"
#include "scenes/scene_frame.h"
#include "scenes/widgets/widgets.h"
#include "shell/agreement_handler.h"
#include "shell/links.h"
#include "shell/navigation.h"
#include "shell/operating_platform_detection.h"
#include "shell/startup/android_in_app_update_request.h"
#include "shell/startup/android_review.h"
#include "shell/startup/crash_reporting_init.h"
#include "shell/startup/game_services_manager.h"
#include "shell/startup/initialize_online_services.h"
#include "shell/startup/network_connection_manager.h"

namespace kastrell {
namespace {

// The measures and colours that MenuButton varies. The text size also sets the icon and the gap:
// 19 gives an icon of 25.65 and a gap of 9.5.
struct ButtonLook {
  Vec2 size;
  float textSize;
  Color face;
  Color ink;
};

constexpr ButtonLook firstChoice{{240, 58}, 19, branding::blue, Color::white};
constexpr ButtonLook secondChoice{{240, 58}, 19, branding::slate, Color::white};
// With a clear face, just the icon and the text show.
constexpr ButtonLook link{{0, 40}, 14, Color::clear, branding::mist};

Button& MenuButton(Object& parent, const std::string& caption, Icon icon, const ButtonLook& look) {
  const Row content{.gap = look.textSize / 2, .padding = {14, 0}, .justify = Align::Center};
  Object& button = Box(parent, caption, content);
  RectOf(button).SetSize(look.size);
  button.Add<Image>(look.face, metrics::panelRadius);
  AddElement(button, "Icon").Add<Label>(icon, look.textSize * 1.35f).color = look.ink;
  branding::AddText(button, "Text", caption, look.textSize, look.ink, FontWeight::SemiBold);
  return button.Add<Button>();
}

// Pictures the patrol_carbine preset with some of its parts restyled. If the catalogue lacks the
// entry or its preset, the picture stays empty, but the stage has already been given its room, so
// the rows below keep their place.
void AddShowcase(Object& page) {
  Object& stage = AddElement(page, "Showcase", Anchor::Center, {1040, 0});
  RectOf(stage).SetGrow();
  auto& picture = stage.Add<PresetPicture>();

  const Catalogue& catalogue = Catalogue::Instance();
  const WeaponPartSO* entry = catalogue.FindPart("patrol_carbine");
  if (!entry || !entry->weaponPresetSO) return;
  // Maps a part's id to a style's id. Parts without an entry get no material, and neither do those
  // whose style the catalogue does not find.
  const std::map<std::string, std::string> styles{{"carbine_stock", "desert"},
                                                  {"slotted_handguard", "desert"},
                                                  {"pistol_grip", "sand"},
                                                  {"curved_mag", "sand"}};
  // Pieces are added in the preset's order, which is also the order of drawing, back to front.
  for (const PartData& data : entry->weaponPresetSO->parts) {
    const auto chosen = styles.find(data.part->id);
    const auto* style = chosen == styles.end() ? nullptr : catalogue.FindStyle(chosen->second);
    picture.AddPart(data.part->sprite, data.transformLocalPosition,
                    style ? style->GUImaterial : nullptr);
  }
}

// Both buttons go through one AgreementHandler rather than straight to a scene.
void AddChoices(Object& page) {
  Object& row = Box(page, "Choices", Row{.gap = 16});
  auto& agreement = row.Add<AgreementHandler>();
  agreement.AlertModalTemplate = AlertModalTemplate();
  agreement.sceneHandler = AddSceneHandler();
  MenuButton(row, "New Build", Icon::Construction, firstChoice)
      .OnClick.Subscribe(agreement, &AgreementHandler::OnNewBuildClick);
  MenuButton(row, "Load Build", Icon::FolderOpen, secondChoice)
      .OnClick.Subscribe(agreement, &AgreementHandler::OnLoadBuildClick);
}

void AddLinks(Object& page) {
  Object& row = Box(page, "Links", Row{.gap = metrics::gap});
  auto& links = row.Add<Links>();
  links.NotificationModalTemplate = NotificationModalTemplate();
  links.discordButton = MenuButton(row, "Community", Icon::Forum, link);
  links.youTubeButton = MenuButton(row, "Videos", Icon::SmartDisplay, link);
  links.privacyPolicyButton = MenuButton(row, "Privacy", Icon::PrivacyTip, link);
  links.creditsButton = MenuButton(row, "Credits", Icon::Info, link);
}

void AddCorners(Object& canvas) {
  Label& version = branding::AddText(canvas, "HeaderVersion", "", 13, branding::mist);
  // Moves the label 28 in from the left and 28 down, since y grows upwards.
  RectOf(version).Place(Anchor::TopLeft, {28, -28});
  canvas.Add<Navigation>().HeaderVersionText = version;

  Button& quit = MenuButton(canvas, "Quit", Icon::PowerSettingsNew, link);
  RectOf(quit).Place(Anchor::TopRight, Vec2(-metrics::margin));
  quit.OnClick.Subscribe(SceneHandler::OnApplicationQuitClick);
  // On the remaining platform, applications do not end themselves.
  auto& platforms = canvas.Add<OperatingPlatformDetection>();
  platforms.pcObjects = platforms.androidObjects = {quit.Owner()};
}

// Adding the components is all that happens here; nothing else on this page refers to them.
void AddStartUpServices() {
  Object& services = Object::Create("Services");
  services.Add<CrashReportingInit>();
  services.Add<InitializeOnlineServices>();
  services.Add<GameServicesManager>();
  services.Add<AndroidInAppUpdateRequest>();
  services.Add<AndroidReview>();
  services.Add<NetworkConnectionManager>();
}

}  // namespace

void BuildMainMenuScene() {
  AddBackgroundCamera();
  Object& canvas = PlatformCanvas("Canvas", 0);
  const Column arrangement{.gap = 24, .padding = {24, 44, 24, 20}, .align = Align::Center};
  Object& page = Box(canvas, "Page", Anchor::Fill, arrangement);
  // As a graphic on the page itself, the board lies behind the content, which is made of the
  // page's children.
  page.Add<DraftingBoard>();

  Object& heading = Box(page, "Heading", Column{.gap = 4, .align = Align::Center});
  branding::AddWordmark(heading, 64);
  branding::AddText(heading, "Tagline", "Snap it together. Make it yours.", 18, branding::mist);
  AddShowcase(page);
  AddChoices(page);
  AddLinks(page);
  AddCorners(canvas);
  AddStartUpServices();
}

}  // namespace kastrell
