/*
 * Shows other games through an advertising network if one offers them, and otherwise builds a page
 * with a title, a close button and a web view. `open` blocks the back key, and the listener it
 * registers unblocks it when the closed notification arrives, whoever sends that. The web view
 * puts its requests to `allows`, which passes store links to the device and has the page closed.
 * `page_` and `webView_` are weak and own nothing.
 */
#include "kwlibrary/KWAds/KWMoreGames.h"

#include "kwlibrary/KWAds/AdViews.h"
#include "kwlibrary/KWAds/KWAds.h"
#include "kwlibrary/KWInteraction/RequestAlert.h"
#include "kwlibrary/core/KWBackKeyListeners.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWNotification.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/core/KWTimer.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "kwlibrary/ui/KWUI.h"
#include "platform/base/Console.h"
#include "platform/native/Alerts.h"
#include "platform/native/WebView.h"
#include "platform/scene/Stage.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

constexpr Color kBackgroundColor = Color::gray(0.17);
constexpr double kTitleBarHeight = 44;
constexpr double kTitleOffset = 23;

// In milliseconds.
constexpr double kCloseDelayAfterError = 1000;
constexpr double kCloseDelayAfterLink = 1;

constexpr std::string_view kCloseUrl = "velto:close";
constexpr std::string_view kWebPrefixes[] = {"http://", "https://"};
constexpr std::string_view kAppleStorePrefix = "itms-apps://";
constexpr std::string_view kGooglePlayPrefix = "market://";
constexpr std::string_view kIdMark = "?id=";

// Compares only the beginning of the link. An empty host would match every web link, so both
// callers rule that out themselves.
bool isWebLinkTo(std::string_view url, std::string_view host) {
    for (const std::string_view prefix : kWebPrefixes) {
        if (url.starts_with(concat(prefix, host))) return true;
    }
    return false;
}

/// The link in the form that the store's own app takes, if it is a link to that store.
std::optional<std::string> appleStoreLink(std::string url, const std::string& host) {
    const std::string site = host + "/";
    const bool isStoreLink =
        isWebLinkTo(url, site) || url.starts_with(concat(kAppleStorePrefix, site));
    if (host.empty() || !isStoreLink) return std::nullopt;
    for (const std::string_view prefix : kWebPrefixes) {
        // Web prefixes further inside the link are replaced too. `at` need not move past a
        // replacement, because the new prefix contains neither of the old ones, and so the loop
        // ends.
        for (std::size_t at = 0; (at = url.find(prefix, at)) != std::string::npos;) {
            url.replace(at, prefix.size(), kAppleStorePrefix);
        }
    }
    return url;
}

std::optional<std::string> googlePlayLink(std::string_view url, const std::string& host) {
    const bool isStoreLink =
        url.starts_with(kGooglePlayPrefix) || (!host.empty() && isWebLinkTo(url, host));
    const std::size_t mark = url.find(kIdMark);
    if (!isStoreLink || mark == std::string_view::npos) return std::nullopt;
    const std::string_view rest = url.substr(mark + kIdMark.size());
    return concat(kGooglePlayPrefix, "details", kIdMark, rest.substr(0, rest.find('?')));
}

Ref<PlainLabel> newTitle() {
    return KWUI::newLabel({.bounds = {{.left = screenLeft(),
                                       .top = screenTop() + kTitleOffset,
                                       .width = screenWidth(),
                                       .height = kTitleBarHeight}},
                           .text = "More Games",
                           .size = 20,
                           .font = "Helvetica-Bold",
                           .textColor = Color::gray(1),
                           .shadow = true,
                           .shadowOffSetY = -1});
}

}  // namespace

void KWMoreGames::load() {
    KWBackKeyListeners::shared();
    KWAds::shared();
    if (const auto* config = serviceConfig<KWMoreGamesConfig>()) {
        config_ = *config;
    } else {
        // The address and both hosts then stay empty: web links to the stores are not recognised,
        // and `open` needs a network or an address from its caller.
        print("WARNING : KWMoreGamesConfig not found");
    }
}

void KWMoreGames::open(std::optional<std::string> url) {
    // Comes before the listener is replaced, so that the earlier page's listener still hears the
    // closing and removes its own blocker. In the other order the new listener would answer for
    // the old page.
    close();
    closingListener_.remove();
    closingListener_ =
        KWNotification::shared().registerListener(kMoreGamesClosedNotification, *this, [this] {
            // Removed at once, so that a second closed notification does not take away another
            // blocker.
            closingListener_.remove();
            KWBackKeyListeners::shared().removeBackKeyBlocker();
        });
    KWBackKeyListeners::shared().addBackKeyBlocker();
    KWNotification::shared().notify(kMoreGamesOpenedNotification);
    KWAnalytics::shared().sendEventHit("KW-General", "Opened More Games");

    if (KWAds::shared().hasMoreGamesNetwork()) return KWAds::shared().showMoreGames();
    const std::string address = url.value_or(config_.url);
    if (address.empty()) {
        // Without an address there is no page to show, whatever the connection.
        ErrorAlert{.title = "More Games Alert",
                   .message = "More Games is unavailable at the moment."}
            .show();
        // The listener registered above answers this and releases the back key.
        KWNotification::shared().notify(kMoreGamesClosedNotification);
        return;
    }
    // The suffix begins with `&`, so the address must already have a query.
    showPage(concat(address, KWStore().amazon ? "&store=amz" : ""));
}

void KWMoreGames::showPage(const std::string& url) {
    const auto page = stage().root().add<Group>();
    page->insert(AdViews::newBackdrop(kBackgroundColor));
    page->insert(newTitle());
    page->insert(AdViews::newCloseButton(whileAlive(&KWMoreGames::close)));
    page_ = page;

    // The web view is not inserted into `page`, which is why `close` removes the two separately.
    // On a screen 480 units high it starts 44 below the top and is 436 high.
    const auto webView = newWebView({.x = screenLeft(),
                                     .y = screenTop() + kTitleBarHeight,
                                     .width = screenWidth(),
                                     .height = screenHeight() - kTitleBarHeight,
                                     .urlFilter = whileAlive(&KWMoreGames::allows)});
    webView->request(url);
    webView_ = webView;
}

bool KWMoreGames::allows(const UrlRequest& request) {
    // Any error but a cancellation closes the page after a second, and only a missing connection
    // is reported to the player. The link checks below still run for a failed request.
    if (request.errorCode) {
        const auto error = static_cast<NetworkError>(*request.errorCode);
        if (error == NetworkError::Cancelled) return true;
        if (error == NetworkError::NotConnected) {
            alerts().show({.title = "Error", .message = request.errorMessage, .buttons = {"Ok"}});
        }
        closeAfter(kCloseDelayAfterError);
    }

    auto storeLink = appleStoreLink(request.url, config_.appleStoreHost);
    if (!storeLink) storeLink = googlePlayLink(request.url, config_.googlePlayHost);
    if (!storeLink && !request.url.starts_with(kCloseUrl)) return true;

    // Delayed, so that the web view is not removed while it waits for this answer.
    closeAfter(kCloseDelayAfterLink);
    if (storeLink) device().controls().openUrl(*storeLink);
    return false;
}

void KWMoreGames::closeAfter(double delay) {
    // Tied to this page, so that it cannot close one that is opened in the meantime.
    if (page_) delayedCall(*page_, delay, whileAlive(&KWMoreGames::close));
}

void KWMoreGames::close() {
    // With no web view there is nothing to announce, so `open` can call this before any page
    // exists.
    if (!webView_) return;
    webView_->removeSelf();
    if (page_) page_->removeSelf();
    KWNotification::shared().notify(kMoreGamesClosedNotification);
}

}  // namespace kw
