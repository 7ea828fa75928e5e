#pragma once

#include "kwlibrary/KWAds/older/KWInterstitialModule.h"
#include "platform/net/Network.h"

namespace kw {

class Node;
struct UrlRequest;

/// Shows a page from an advertisement server in a web popup; it needs no plug-in. The settings are
/// `requestUrl`, `requestType` ("POST", or else "GET") and the record `requestParams`.
///
/// The page is a stranger's. It may load nothing but itself, and only its web and store links are
/// handed to the system.
class KWInterstitialHTML : public KWInterstitialModule {
public:
    static constexpr std::string_view kModulePath =
        "kwlibrary.KWAds.KWInterstitial.KWInterstitialHTML";

    void init(const Value& settings, Event didClick, Event didClose) override;
    /// A page that was fetched ahead is shown again at every call.
    void showInterstitial(const std::string& screenName, LoadedCallback callback) override;
    void cacheScreen(const std::string& screenName) override;

private:
    /// Tells whether the page file now holds a fresh page.
    void fetchPage(LoadedCallback callback);
    void display();
    bool allows(const UrlRequest& request);
    void close(const Event& callback);

    HttpRequest request_;
    Event didClick_, didClose_;
    bool isCached_ = false;
    Weak<Node> group_;
};

}  // namespace kw
