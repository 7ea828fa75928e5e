/*
 * Lets a test read and operate the alerts and web views on show. The readers look at the live
 * alert or node tree, while the actions go through the host's taps and keys, as a player's would.
 * Each action checks its target first, so nothing is pressed when it is missing.
 */
#include "support/platform/Dialogs.h"

#include <algorithm>

#include "platform/base/Format.h"
#include "platform/native/NativeLayers.h"
#include "platform/native/WebView.h"

namespace kw::test {

// Gives failure messages a readable form, such as "Error" / "No luck" [OK].
std::ostream& operator<<(std::ostream& stream, const ShownAlert& alert) {
    stream << '"' << alert.title << "\" / \"" << alert.message << '"';
    for (const std::string& button : alert.buttons) {
        stream << " [" << button << ']';
    }
    return stream;
}

bool isAlertShown() {
    return alerts().shown() != nullptr;
}

// Copies the texts, so the result stays valid once the alert has gone.
ShownAlert shownAlert() {
    const AlertDef* alert = alerts().shown();
    return alert ? ShownAlert{alert->title, alert->message, alert->buttons} : ShownAlert{};
}

void pressAlertButton(HeadlessHost& host, std::string_view label) {
    // Kept in a variable because the iterators below point into it.
    const auto buttons = shownAlert().buttons;
    const auto button = std::find(buttons.begin(), buttons.end(), label);
    check(button != buttons.end(), concat("No alert shows the button '", label, "'"));
    // Buttons are numbered from 1 here: the second label has index 1 and asks for the bounds of
    // button 2. Of two equal labels the first is pressed.
    host.tap(alerts().buttonBounds(static_cast<int>(button - buttons.begin()) + 1).center());
}

void cancelAlert(HeadlessHost& host) {
    check(isAlertShown(), "No alert is shown");
    host.pressKey("back");
}

WebView* shownWebView() {
    WebView* frontmost = nullptr;
    for (const auto& node : nativeLayers().group(NativeLevel::Views).children()) {
        // Goes on to the end, since a later child lies in front of an earlier one.
        if (auto* view = dynamic_cast<WebView*>(node.get())) frontmost = view;
    }
    return frontmost;
}

void followLink(HeadlessHost& host, std::string_view text) {
    const WebView* view = shownWebView();
    // A missing view and a missing link both end as nullopt, so one check covers them.
    const auto position = view ? view->linkPosition(text) : std::nullopt;
    check(position.has_value(), concat("No web view shows the link '", text, "'"));
    host.tap(*position);
}

}  // namespace kw::test
