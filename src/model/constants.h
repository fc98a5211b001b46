/*
 * Holds fixed names, titles, tags and limits as inline constants, so that the files including it
 * share one object for each. The values at the end are functions instead: each reads
 * Deployment::Instance() when it is called and returns its own copy, so nothing here touches that
 * service during static initialisation.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/deployment.h"

/// The application's built-in configuration. What depends on the deployment is a function.
namespace kastrell::Constants {

inline const std::string applicationVersion = "0.35";
inline constexpr bool IsAmazonStoreBuild = false;
inline constexpr bool IsProductionBuild = true;

inline const std::string navigationHeaderLoadMenuTitle = "Load Build";
inline const std::string navigationHeaderWeaponBuildTitle = "New Build";
inline const std::string WeaponBuildSceneName = "WeaponBuildScene";
inline const std::string MainMenuSceneName = "MainMenuScene";
inline const std::string LoadBuildSceneName = "LoadBuildScene";
inline const std::vector<std::string> BuildSceneLoadingStringList = {
    "Configuring Styles", "Loading Saved Colors", "Preparing Parts",
    "Preparing Canvas",   "Optimizing Shaders",   "Finishing up"};
// Built from the strings above, which have to stay declared before it: they are initialised in
// order, and a map made first would copy strings that are not yet constructed.
inline const std::map<std::string, std::string> sceneNavTitleDict = {
    {MainMenuSceneName, ""},
    {WeaponBuildSceneName, navigationHeaderWeaponBuildTitle},
    {LoadBuildSceneName, navigationHeaderLoadMenuTitle}};

// Ends in a slash, as SettingsDirectory does, but ColorSwatchDirectory does not, so a path joined
// from these needs a separator added only for the latter.
inline const std::string WeaponBuildSaveDirectory = "weaponBuilds/";
// Includes the dot, so it goes straight after a file's base name.
inline const std::string SaveFileExtention = ".vrx";
inline const std::string WeaponBuildTag = "weapon";
inline const std::string MaterialsBuildTag = "materials";
inline const std::string MeshBuildTag = "mesh";
inline const std::string GroupedObjectTag = "groupedObjects";
inline const std::string SettingsDirectory = "settings/";
inline const std::string SettingsFileName = "SettingsFile";
inline const std::string ColorSwatchDirectory = "colors";
inline const std::string ColorSwatchFileName = "colorSwatches";
inline const std::string ColorSwatchSaveTag = "colors";
inline const std::string PreviewLayerName = "PreviewLayer";
inline const std::string DefaultLayerName = "Default";

inline constexpr int reviewLaunchQuota = 5;
inline const std::string SaveBuildInterstitialPlacementTag = "SaveGameInterstital";

inline std::string PrivacyNoticeURL() { return Deployment::Instance().privacyUrl; }
inline std::string DiscordLinkURL() { return Deployment::Instance().communityUrl; }
inline std::string YouTubeLinkURL() { return Deployment::Instance().videosUrl; }
// The path brings its own slash because serverUrl is kept without a closing one; an address that
// ended in a slash would get two in a row.
inline std::string APIURL_SAVE() { return Deployment::Instance().serverUrl + "/vrxCloud.php"; }
inline std::string APIURL_ERROR() { return Deployment::Instance().serverUrl + "/ErrorLog.php"; }
inline std::string APIURL_SAVEIMAGE() {
  return Deployment::Instance().serverUrl + "/SaveImage.php";
}
inline std::string CloudApiKey() { return Deployment::Instance().apiKey; }
inline std::string AndroidAdAppKey() { return Deployment::Instance().adAppKey; }
/// Only where an ad network is configured; elsewhere no advertisement could ever come.
inline bool DoShowAds() { return !AndroidAdAppKey().empty(); }

}  // namespace kastrell::Constants
