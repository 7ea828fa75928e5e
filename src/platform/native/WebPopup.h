#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/Facilities.h"
#include "platform/native/WebView.h"

namespace kw {

inline constexpr const char* kLeavePageUrl = "about:blank";

struct WebPopupDef {
    /// The top-left corner, in content units.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    /// An address; or with `baseDirectory`, the name of a file there.
    std::string url;
    std::optional<Directory> baseDirectory;
    bool hasBackground = true;
    /// Answers whether the popup stays open: refusing an address, or a failure, closes it.
    UrlFilter urlFilter;
};

/// The two operations behind `WebPopup`.
struct WebPopupSlot {
    std::function<void(const WebPopupDef&)> show;
    std::function<void()> cancel;
};

/// The one web view that needs no owner. Showing another closes the first.
///
/// So that the player is never trapped on a page, the back key counts as following a link to
/// `kLeavePageUrl`: the filter hears of it, and the popup closes whatever it answers.
class WebPopup : public virtual Object {
public:
    WebPopup();

    void show(const WebPopupDef& def) const { slot_.show(def); }
    /// Harmless when there is no popup.
    void cancel() const { slot_.cancel(); }

    /// Puts other operations behind `show` and `cancel`, and returns those that were there.
    WebPopupSlot replace(WebPopupSlot slot) { return std::exchange(slot_, std::move(slot)); }

    /// The platform's own popup, or null when it is closed.
    WebView* view() const { return view_.get(); }

private:
    void open(const WebPopupDef& def);
    void close();

    WebPopupSlot slot_;
    Weak<WebView> view_;
};

inline WebPopup& webPopup() {
    return facility<WebPopup>();
}

}  // namespace kw
