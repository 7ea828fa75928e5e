#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/GamePack.h"
#include "game/Screens/ContentPackSelection/PackCell.h"
#include "game/Screens/SelectionScreen.h"
#include "kwlibrary/commerce/KWTrialsManager.h"
#include "kwlibrary/core/KWNotification.h"
#include "kwlibrary/ui/KWScrollList.h"
#include "kwlibrary/ui/KWStylePanels.h"

namespace kw::game {

/// All that a game has to tell the template pack screen. A button that would lead to an empty path
/// is left out.
struct ContentPackSelectionTemplateParams {
    PacksManagerConfig packsManagerConfig = game::packsManagerConfig();
    /// Without a `trialsCredit` no trials are shown.
    TrialsManagerParams trialsManagerConfig;

    std::string selectEquipsContentModuleFile;
    /// That screen is opened with what the second of these makes of the first's result.
    std::function<Value()> newItemData;
    std::function<std::any(const Value& itemData)> parseItemData;

    std::string trialsShopContentModuleFile;
    /// The module path of the second shop's rows.
    std::string hardCurrencyData;

    /// Called as the screen starts, and then once a second while it runs.
    std::function<void()> startAutoUpdate, update;
    std::function<void()> onPause, onResume;
    GameObjectNotifications gameObjectNotifications;
};

/// What the template opens the level selection with. This game's own has no use for it.
struct TemplateLevelSelectionParams {
    LevelRecord currentPack;
    std::string levelsManagerConfig;
};

/// A pack screen to start another game from: configured packs on pages, over a row of shop buttons.
/// This game shows `ContentPackSelection` instead.
class ContentPackSelectionTemplate : public SelectionScreen {
public:
    static constexpr std::string_view kModulePath =
        "Screens.ContentPackSelection.ContentPackSelectionTemplate";

    using Params = ContentPackSelectionTemplateParams;
    ContentPackSelectionTemplate(KWContentStack& contentStack, const Params& params);

    const KWGameLevelsManager& packsManager() const { return packsManager_; }
    ScrollList& tableView() const { return *tableView_; }
    PageMarker& pageMarker() const { return *pageMarker_; }

    /// The stars saved for the packs, out of three for each.
    PackStars getStars() const;
    static std::string starsLabel(int currentStars, int totalStars);
    /// "02:05" for 125.
    static std::string timeString(int seconds);

private:
    void onStart() override;
    void onShown() override;
    void onStop() override;
    void onPause() override;
    void onResume() override;

    Ref<Group> newStarsGroup() const;
    void addPages();
    Ref<Node> newTableViewItem(int index);
    void addShopButtons();

    void updateTrials();
    /// Sinks the button out of the screen once there is no advertising to remove.
    void updateRemoveAdsButton(bool animated);
    /// Opens the packs whose product is owned.
    void updateCells();
    void didBuyNotificationListener();

    void backButtonEvent() override;
    void selectEquipsButtonEvent();
    void softCurrencyButtonEvent();
    void hardCurrencyButtonEvent();
    void trialsButtonEvent();
    void removeAdsButtonEvent();
    void openOver(std::string_view contentModuleFile, const std::any& params = {});

    void playButtonEvent(PackCell& cell);
    void unlockButtonEvent(PackCell& cell);
    void focusEvent(PackCell& cell, const FocusEvent& event);

    Params params_;
    KWGameLevelsManager packsManager_;
    KWTrialsManager trialsManager_;
    Listeners shopListener_;

    Ref<PageMarker> pageMarker_;
    Ref<ScrollList> tableView_;
    Ref<Button> removeAdsButton_;
    /// Null in a game without trials.
    Ref<Holder> trialsHolder_;
};

}  // namespace kw::game
