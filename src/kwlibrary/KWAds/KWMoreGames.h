#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/KWAds/KWAdsMoreGames.h"
#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Signal.h"

namespace kw {

class Node;
struct UrlRequest;

/// Followed in time by `kMoreGamesClosedNotification`.
inline constexpr std::string_view kMoreGamesOpenedNotification = "kMoreGamesOpenedNotification";

struct KWMoreGamesConfig {
    static constexpr std::string_view kConfigName = "KWMoreGamesConfig";

    /// The maker's page, with a query that names this game.
    std::string url;
    /// The stores' web hosts, by which links to them are recognised.
    std::string appleStoreHost, googlePlayHost;
};

/// The maker's other games: an advertising network's screen if one offers it, else a web page
/// that covers the whole stage.
class KWMoreGames : public Service<KWMoreGames> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWMoreGames";

    /// Without `url` the page shows the configured address. With no address at all the player is
    /// told that the page is unavailable, and it closes at once.
    void open(std::optional<std::string> url = {});

private:
    void load() override;
    void showPage(const std::string& url);
    bool allows(const UrlRequest& request);
    void closeAfter(double delay);
    void close();

    KWMoreGamesConfig config_;
    Listener closingListener_;
    Weak<Node> page_;
    Weak<Node> webView_;
};

}  // namespace kw
