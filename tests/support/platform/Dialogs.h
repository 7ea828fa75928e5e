#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native/ActivityIndicator.h"
#include "platform/native/Alerts.h"
#include "support/platform/HeadlessHost.h"

namespace kw {
class WebView;
}

namespace kw::test {

/// What an alert says: `EXPECT_EQ(shownAlert(), (ShownAlert{"Error", "No luck", {"OK"}}))`.
struct ShownAlert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;

    friend bool operator==(const ShownAlert&, const ShownAlert&) = default;
};

std::ostream& operator<<(std::ostream& stream, const ShownAlert& alert);

bool isAlertShown();
/// All empty when there is no alert.
ShownAlert shownAlert();

/// Taps the shown alert's button with that label. Throws when there is none.
void pressAlertButton(HeadlessHost& host, std::string_view label);
/// Dismisses the shown alert with the back key. Throws when there is none.
void cancelAlert(HeadlessHost& host);

/// The frontmost web view or web popup, or null.
WebView* shownWebView();
/// Taps the link with that text in the frontmost web view. Throws when it is not in view.
void followLink(HeadlessHost& host, std::string_view text);

}  // namespace kw::test
