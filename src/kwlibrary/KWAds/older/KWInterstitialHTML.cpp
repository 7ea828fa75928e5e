/*
 * Fetches an advertisement page over HTTP, saves it to a temporary file and shows that file in a
 * web popup above a dimmed backdrop. `init` must come first, since it builds the one request that
 * each later fetch sends again. Showing and caching share `fetchPage`, and `isCached_` decides
 * whether a show can skip it. Once the popup is up, each address it wants to load passes through
 * `allows`, and both the close button and a refused address end in `close`.
 */
#include "kwlibrary/KWAds/older/KWInterstitialHTML.h"

#include "kwlibrary/KWAds/AdViews.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/core/KWTimer.h"
#include "platform/base/Ascii.h"
#include "platform/base/Format.h"
#include "platform/native/WebPopup.h"
#include "platform/net/Url.h"
#include "platform/scene/Stage.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

constexpr const char* kPageFile = "interstitialHTML.html";
constexpr Color kBackdropColor = Color::gray(0).withAlpha(0.75);
constexpr double kPopupInset = 22;
/// Milliseconds from a refused address to the close.
constexpr double kLeaveDelay = 10;

// Encodes a value for a form: letters and digits stay, a space becomes a plus and other bytes
// become a percent sign with two hex digits. "a b&c" gives "a+b%26c".
std::string encodeValue(std::string_view value) {
    std::string encoded;
    for (const char c : value) {
        // Only adds the carriage return; the newline itself is encoded further down, so one line
        // break ends up as "%0D%0A".
        if (c == '\n') encoded += "%0D";
        if (c == ' ') {
            encoded += '+';
        } else if (ascii::isLetterOrDigit(c)) {
            encoded += c;
        } else {
            // The cast keeps bytes above 127 from being sign-extended, which would print more than
            // two digits.
            encoded += format("%%%02X", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

HttpRequest pageRequest(const Value& settings) {
    std::string fields;
    for (const auto& [name, value] : settings["requestParams"].entries()) {
        fields += concat(name.toString(), "=", encodeValue(value.toString()), "&");
    }
    const std::string url = settings["requestUrl"].text().value_or("");
    // The same field string serves both ways: behind a question mark in the address, or as the
    // body of a POST.
    if (settings["requestType"].text() != "POST") return {.url = concat(url, "?", fields)};
    return {
        .url = url,
        .method = "POST",
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "text/html"}},
        .body = fields};
}

bool isWebOrStoreLink(std::string_view address) {
    const Url url = parseUrl(address);
    return url.isWeb() || url.scheme == "market" || url.scheme == "itms-apps" ||
           url.scheme == "amzn";
}

}  // namespace

void KWInterstitialHTML::init(const Value& settings, Event didClick, Event didClose) {
    request_ = pageRequest(settings);
    didClick_ = std::move(didClick);
    didClose_ = std::move(didClose);
}

void KWInterstitialHTML::showInterstitial(const std::string& /*screenName*/,
                                          LoadedCallback callback) {
    // The callback hears the outcome before anything is drawn, and on a failed fetch nothing is
    // displayed.
    const auto show = [this, callback = std::move(callback)](bool loaded) {
        if (callback) callback(loaded);
        if (loaded) display();
    };
    isCached_ ? show(true) : fetchPage(show);
}

void KWInterstitialHTML::cacheScreen(const std::string& /*screenName*/) {
    // A failed fetch also clears an earlier success, so the next show fetches again.
    fetchPage([this](bool loaded) { isCached_ = loaded; });
}

void KWInterstitialHTML::fetchPage(LoadedCallback callback) {
    network().request(
        request_, whileAlive([callback](const HttpResponse& response) {
            // The file is written only after a successful response with a body; `replace` returns
            // something truthy on failure, hence the negation.
            callback(response.isSuccess() && !response.body.empty() &&
                     !files().replace(kPageFile, Directory::Temporary, response.body));
        }));
}

void KWInterstitialHTML::display() {
    // A second show while one is still open would otherwise leave the first backdrop and its close
    // button behind.
    if (group_) group_->removeSelf();
    const auto group = stage().root().add<Group>();
    group->insert(AdViews::newBackdrop(kBackdropColor));
    group->insert(AdViews::newCloseButton(whileAlive([this] { close(didClose_); }),
                                          {.emboss = true, .id = "closeBtn"}));
    group_ = group;

    // The inset applies on both sides: a screen of 320 by 480 gives a popup of 276 by 436.
    webPopup().show({.x = screenLeft() + kPopupInset,
                     .y = screenTop() + kPopupInset,
                     .width = screenWidth() - 2 * kPopupInset,
                     .height = screenHeight() - 2 * kPopupInset,
                     .url = kPageFile,
                     .baseDirectory = Directory::Temporary,
                     .urlFilter = whileAlive(&KWInterstitialHTML::allows)});
}

// Lets the popup load the saved page and refuses everything else. A refused address closes the
// interstitial: a web or store link counts as a click and is opened outside, and other schemes
// count as a plain close.
bool KWInterstitialHTML::allows(const UrlRequest& request) {
    if (request.url == fileUrl(kPageFile, Directory::Temporary)) return true;
    // Without the group the interstitial has already been closed, so a late request must not
    // trigger a second event.
    if (!group_) return false;
    // Closing cancels the popup, so it waits until this filter has returned its answer. The
    // address is copied because the request may be gone by then.
    delayedCall(*group_, kLeaveDelay, whileAlive([this, url = request.url] {
        if (!isWebOrStoreLink(url)) return close(didClose_);
        close(didClick_);
        device().controls().openUrl(url);
    }));
    return false;
}

void KWInterstitialHTML::close(const Event& callback) {
    if (group_) group_->removeSelf();
    webPopup().cancel();
    // Runs a copy, so the function stays alive even if it calls `init` and replaces the stored
    // event.
    if (const Event call = callback) call();
}

}  // namespace kw
