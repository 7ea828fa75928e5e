#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/Network.h"
#include "platform/scene/Group.h"

namespace kw {

class WebPageView;
struct WebPage;

/// An address that a web view is about to load, or has failed to load.
struct UrlRequest {
    std::string url;
    /// The number of a `NetworkError`, such as -1009 for no connection.
    std::optional<int> errorCode;
    std::string errorMessage;
};

/// Answers whether the address may be loaded. It hears of the first address, of each redirect and
/// of each link, always as an event of its own; and of each failure, where its answer is ignored.
using UrlFilter = std::function<bool(const UrlRequest&)>;

struct WebViewDef {
    /// The top-left corner, in content units.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool hasBackground = true;
    UrlFilter urlFilter;
};

/// A reader for simple pages: it shows their text and links, scrolls by dragging and runs no
/// script. It loads http and https addresses, and no file but the one that it was asked for.
class WebView : public Group {
public:
    using Def = WebViewDef;
    explicit WebView(const Def& def);

    /// Loads an address. A load still under way fails with `NetworkError::Cancelled`, and an empty
    /// address with `NetworkError::NotConnected`.
    void request(std::string url);
    /// Loads a page from a file, under the address that `fileUrl` gives.
    void request(std::string_view file, Directory directory);

    /// The address of the page on show; empty before the first.
    const std::string& url() const { return url_; }
    bool isLoading() const { return loadingUrl_.has_value(); }
    /// What the page says, a line for each paragraph.
    std::string pageText() const;
    /// The middle of the first link with that text, in content units, if it is in view.
    std::optional<Vec2> linkPosition(std::string_view text) const;

protected:
    void onRemove() override;

private:
    struct LocalPage {
        std::string file;
        Directory directory;
    };

    void navigate(const std::string& url, int redirects);
    void load(const std::string& url, int redirects);
    void loadFile(const std::string& url);
    void receive(const HttpResponse& response, int redirects);
    void show(const std::string& url, const WebPage& page);
    void setLoading(std::optional<std::string> url);
    void reportError(const std::string& url, NetworkError error);

    UrlFilter urlFilter_;
    Ref<WebPageView> page_;
    std::string url_;
    std::optional<std::string> loadingUrl_;
    std::optional<LocalPage> localPage_;
    Transfer transfer_;
};

/// Makes a web view among the native views, above all that the game draws. `removeSelf` ends it.
Ref<WebView> newWebView(const WebViewDef& def);

/// The "file://" address of a page in one of the directories.
std::string fileUrl(std::string_view file, Directory directory);

}  // namespace kw
