/*
 * Keeps at most one popup on show, since opening one closes the last. The caller's filter is
 * wrapped so that a refusal, or the address kLeavePageUrl, also removes the view that asked. The
 * back key requests that address instead of closing the view itself, so it takes the same path
 * through the filter.
 */
#include "platform/native/WebPopup.h"

#include "platform/native/NativeLayers.h"

namespace kw {

WebPopup::WebPopup() : slot_{whileAlive(&WebPopup::open), whileAlive(&WebPopup::close)} {}

void WebPopup::open(const WebPopupDef& def) {
    close();
    const auto ask = [this, filter = def.urlFilter](const UrlRequest& request) {
        // The filter may show another popup, which is not the one to close.
        const Weak<WebView> asking = view_;
        // The filter is asked first, so it hears of kLeavePageUrl even though its answer cannot
        // keep the popup open.
        const bool staysOpen = (!filter || filter(request)) && request.url != kLeavePageUrl;
        if (!staysOpen && asking) asking->removeSelf();
        return staysOpen;
    };
    view_ = newWebView({.x = def.x,
                        .y = def.y,
                        .width = def.width,
                        .height = def.height,
                        .hasBackground = def.hasBackground,
                        .urlFilter = ask});
    def.baseDirectory ? view_->request(def.url, *def.baseDirectory) : view_->request(def.url);

    nativeLayers().keys(NativeLevel::Views).listen(*view_, [this](const KeyEvent& event) {
        if (event.keyName != "back") return false;
        if (event.phase == KeyPhase::Up) view_->request(kLeavePageUrl);
        return true;
    });
}

void WebPopup::close() {
    if (view_) view_->removeSelf();
}

}  // namespace kw
