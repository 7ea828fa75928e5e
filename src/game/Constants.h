/*
 * Holds the names and small numbers by which separate parts of the game refer to the same thing:
 * module paths, asset locations, credits, products, notifications, categories, and the suits and
 * sizes of discs. The strings are matched as text, so both sides should use the constant instead
 * of repeating its spelling. Each view points to a literal, which lives as long as the program, so
 * it can be stored freely. Prefixes end in their separator, so a name can be appended directly.
 */
#pragma once

#include <string_view>

namespace kw::game {

// Module paths use dots, and folders use slashes.
inline constexpr std::string_view screensPath = "Screens.";
// Joined with a module's name: "Pack1LevelsManagerConfig" becomes
// "Configs.Pack1LevelsManagerConfig".
inline constexpr std::string_view configsPath = "Configs.";
inline constexpr std::string_view spritesPath = "Sprites.";
inline constexpr std::string_view particlesPath = "Particles.";

// Screens: the prefix of each, and the path by which a content stack finds it.
inline constexpr std::string_view homeContentPath = "Screens.ContentHome.";
// This is homeContentPath followed by the screen's name, but it is written out in full and not
// derived. If a screen moves, both its prefix and its path have to be edited.
inline constexpr std::string_view homeContentModuleFile = "Screens.ContentHome.ContentHome";
inline constexpr std::string_view settingsContentPath = "Screens.ContentSettings.";
inline constexpr std::string_view settingsContentModuleFile =
    "Screens.ContentSettings.ContentSettings";
// Also leads to modules beside the screen: with "ContentShopSoftCurrencyData" added, it names the
// data that a shop is opened with.
inline constexpr std::string_view shopContentPath = "Screens.ContentShop.";
inline constexpr std::string_view shopContentModuleFile = "Screens.ContentShop.ContentShop";
inline constexpr std::string_view videoAdContentPath = "Screens.ContentVideoAd.";
inline constexpr std::string_view videoAdContentModuleFile =
    "Screens.ContentVideoAd.ContentVideoAd";
inline constexpr std::string_view offerContentPath = "Screens.ContentOffer.";
inline constexpr std::string_view offerContentModuleFile = "Screens.ContentOffer.ContentOffer";
inline constexpr std::string_view tutorialContentPath = "Screens.ContentTutorial.";
inline constexpr std::string_view tutorialContentModuleFile =
    "Screens.ContentTutorial.ContentTutorial";
inline constexpr std::string_view packSelectionContentPath = "Screens.ContentPackSelection.";
inline constexpr std::string_view packSelectionContentModuleFile =
    "Screens.ContentPackSelection.ContentPackSelection";
inline constexpr std::string_view levelSelectionContentPath = "Screens.ContentLevelSelection.";
inline constexpr std::string_view levelSelectionContentModuleFile =
    "Screens.ContentLevelSelection.ContentLevelSelection";
inline constexpr std::string_view gameContentPath = "Screens.ContentGame.";
inline constexpr std::string_view gameContentModuleFile = "Screens.ContentGame.ContentGame";
// Called a folder, but written with dots like the other screen prefixes, so it builds module paths
// and not file names. The same goes for gameOverContentFolder.
inline constexpr std::string_view pauseContentFolder = "Screens.ContentPause.";
inline constexpr std::string_view pauseContentModuleFile = "Screens.ContentPause.ContentPause";
inline constexpr std::string_view gameOverContentFolder = "Screens.ContentGameOver.";
inline constexpr std::string_view gameOverContentModuleFile =
    "Screens.ContentGameOver.ContentGameOver";
inline constexpr std::string_view fadeContentPath = "Screens.ContentFade.";
// Three modules share the prefix fadeContentPath and differ only in their last part, so each kind
// of fade is pushed by its own path.
inline constexpr std::string_view fadeContentModuleFile = "Screens.ContentFade.ContentFade";
inline constexpr std::string_view fadeToBlackContentModuleFile =
    "Screens.ContentFade.ContentFadeToBlack";
inline constexpr std::string_view fadeFromBlackContentModuleFile =
    "Screens.ContentFade.ContentFadeFromBlack";

// Assets: a `Path` leads to atlas descriptors, and a `Folder` to files.
inline constexpr std::string_view resourcesPath = "assets.";
// The same place as resourcesPath, with slashes. The two forms cannot be exchanged: a file name
// needs the slashes, a module path the dots.
inline constexpr std::string_view resourcesFolder = "assets/";
// Sounds have only this slash form, with no dotted partner.
inline constexpr std::string_view soundsResourcesFolder = "assets/Sounds/";
// From here on the locations come in pairs, one dotted and one with slashes. Both spell out the
// same directory, so renaming it means changing the two together.
inline constexpr std::string_view generalResourcesPath = "assets.General.";
inline constexpr std::string_view generalResourcesFolder = "assets/General/";
inline constexpr std::string_view homeContentResourcesPath = "assets.ContentHome.";
inline constexpr std::string_view homeContentResourcesFolder = "assets/ContentHome/";
inline constexpr std::string_view packSelectionContentResourcesPath =
    "assets.ContentPackSelection.";
inline constexpr std::string_view packSelectionContentResourcesFolder =
    "assets/ContentPackSelection/";
inline constexpr std::string_view shopContentResourcesPath = "assets.ContentShop.";
inline constexpr std::string_view shopContentResourcesFolder = "assets/ContentShop/";
inline constexpr std::string_view videoAdContentResourcesPath = "assets.ContentVideoAd.";
inline constexpr std::string_view videoAdContentResourcesFolder = "assets/ContentVideoAd/";
inline constexpr std::string_view offerContentResourcesPath = "assets.ContentOffer.";
inline constexpr std::string_view offerContentResourcesFolder = "assets/ContentOffer/";
inline constexpr std::string_view tutorialContentResourcesPath = "assets.ContentTutorial.";
inline constexpr std::string_view tutorialContentResourcesFolder = "assets/ContentTutorial/";
inline constexpr std::string_view gameResourcesPath = "assets.ContentGame.";
inline constexpr std::string_view gameResourcesFolder = "assets/ContentGame/";
// Unlike most of its neighbours, this pair is not named after a screen in the list above.
inline constexpr std::string_view tilesResourcesPath = "assets.Tiles.";
inline constexpr std::string_view tilesResourcesFolder = "assets/Tiles/";
inline constexpr std::string_view gameOverResourcesPath = "assets.ContentGameOver.";
inline constexpr std::string_view gameOverResourcesFolder = "assets/ContentGameOver/";
inline constexpr std::string_view settingsContentResourcesPath = "assets.ContentSettings.";
inline constexpr std::string_view settingsContentResourcesFolder = "assets/ContentSettings/";
inline constexpr std::string_view levelSelectionContentResourcesPath =
    "assets.ContentLevelSelection.";
inline constexpr std::string_view levelSelectionContentResourcesFolder =
    "assets/ContentLevelSelection/";

// Credits.
inline constexpr std::string_view kCreditNoAds = "kCreditNoAds";
inline constexpr std::string_view kCreditSolutions = "kCreditSolutions";
// The pack numbers are 2, 3, 4, 6 and 8, as in the level pack products below. There is no 5 or 7,
// so names must not be made by counting from 2 to 8.
inline constexpr std::string_view kCreditPack2 = "kCreditPack2";
inline constexpr std::string_view kCreditPack3 = "kCreditPack3";
inline constexpr std::string_view kCreditPack4 = "kCreditPack4";
inline constexpr std::string_view kCreditPack6 = "kCreditPack6";
inline constexpr std::string_view kCreditPack8 = "kCreditPack8";

// Products.
inline constexpr std::string_view kProductRemoveAds = "kProductRemoveAds";
// Four products are numbered here, while the credits above have a single name for solutions. These
// numbers are therefore not pack numbers like those of the level packs.
inline constexpr std::string_view kProductSolutionsPack1 = "kProductSolutionsPack1";
inline constexpr std::string_view kProductSolutionsPack2 = "kProductSolutionsPack2";
inline constexpr std::string_view kProductSolutionsPack3 = "kProductSolutionsPack3";
inline constexpr std::string_view kProductSolutionsPack4 = "kProductSolutionsPack4";
// The number matches that of a credit: kProductLevelPack2 and kCreditPack2 are separate strings,
// and one cannot stand in for the other in a lookup.
inline constexpr std::string_view kProductLevelPack2 = "kProductLevelPack2";
inline constexpr std::string_view kProductLevelPack3 = "kProductLevelPack3";
inline constexpr std::string_view kProductLevelPack4 = "kProductLevelPack4";
inline constexpr std::string_view kProductLevelPack6 = "kProductLevelPack6";
inline constexpr std::string_view kProductLevelPack8 = "kProductLevelPack8";

// Notifications.
inline constexpr std::string_view kExitGameNotification = "kExitGameNotification";
inline constexpr std::string_view kGameOverNotification = "kGameOverNotification";
inline constexpr std::string_view kUndoNotification = "kUndoNotification";
inline constexpr std::string_view kSolutionNotification = "kSolutionNotification";
inline constexpr std::string_view kGameScoreNotification = "kGameScoreNotification";
inline constexpr std::string_view kFinishColumnNotification = "kFinishColumnNotification";
// The capital K is part of the text as well as of the identifier, and the comparison minds case.
// The same holds for KEnterShopNotification.
inline constexpr std::string_view KExitShopNotification = "KExitShopNotification";
inline constexpr std::string_view KEnterShopNotification = "KEnterShopNotification";
// For this one and the next two, the text differs from the identifier. Code that writes the string
// by hand has to use "pauseEvent", not "kPauseNotification".
inline constexpr std::string_view kPauseNotification = "pauseEvent";
inline constexpr std::string_view kRestartNotification = "restartEvent";
inline constexpr std::string_view kResumeNotification = "resumeEvent";

// A settings key and a leaderboard.
inline constexpr std::string_view kCurrentLevel = "kCurrentLevel";
// Unlike kCategoryTotalStars below, this names a leaderboard; the two strings differ and are not
// interchangeable.
inline constexpr std::string_view kLeaderboardTotalStars = "kLeaderboardTotalStars";

// Categories of levels and of high scores.
inline constexpr std::string_view kCategoryEasy = "kCategoryEasy";
// Pack files hold these texts in a level's category, and GamePack passes on what it reads without
// checking it. A changed value here would no longer match the files.
inline constexpr std::string_view kCategoryMedium = "kCategoryMedium";
inline constexpr std::string_view kCategoryHard = "kCategoryHard";
inline constexpr std::string_view kCategoryTotalStars = "kCategoryTotalStars";
inline constexpr std::string_view kLessMovesCategory = "kLessMovesCategory";

// A disc's colour.
inline constexpr int kSuit1 = 1;
// Suits count from 1 to 8, so a suit used as an index into an array that starts at 0 needs 1 taken
// off.
inline constexpr int kSuit2 = 2;
inline constexpr int kSuit3 = 3;
inline constexpr int kSuit4 = 4;
inline constexpr int kSuit5 = 5;
inline constexpr int kSuit6 = 6;
inline constexpr int kSuit7 = 7;
inline constexpr int kSuit8 = 8;

// A disc's size.
inline constexpr int kNumber1 = 1;
// Sizes run from 1 to 7, one fewer than the suits. Both are plain ints, so kSuit3 == kNumber3
// holds and the compiler will not notice when the two are swapped in a call.
inline constexpr int kNumber2 = 2;
inline constexpr int kNumber3 = 3;
inline constexpr int kNumber4 = 4;
inline constexpr int kNumber5 = 5;
inline constexpr int kNumber6 = 6;
inline constexpr int kNumber7 = 7;

}  // namespace kw::game
