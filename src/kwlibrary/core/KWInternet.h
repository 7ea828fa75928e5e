#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/core/KWRequire.h"
#include "platform/native/WebPopup.h"

namespace kw {

struct KWInternetConfig {
    static constexpr std::string_view kConfigName = "KWInternetConfig";

    /// Any public page: whatever it answers, the internet counts as reachable.
    std::string probeUrl = "https://example.com/";
};

/// Finds out once, when it loads, whether the internet can be reached. It also replaces the web
/// popup, so that on the simulator a grey rectangle marks the popup's place.
class KWInternet : public Service<KWInternet> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWInternet";

    /// Absent until the probe has answered.
    std::optional<bool> internet() const { return internet_; }

    /// Calls one of the two and gives `internet()`. Calls made before the answer are served when it
    /// comes, the last first.
    std::optional<bool> executeIfInternet(std::function<void()> ifReachable,
                                          std::function<void()> ifUnreachable);

    /// The web popup as it was before.
    const WebPopupSlot& oldWebPopup() const { return oldWebPopup_; }

private:
    struct Caller {
        std::function<void()> ifReachable;
        std::function<void()> ifUnreachable;
    };

    void load() override;
    void settle(bool isReachable);
    void serve(const Caller& caller) const;
    void showWebPopup(const WebPopupDef& def);
    void cancelWebPopup();

    std::optional<bool> internet_;
    std::vector<Caller> pending_;
    WebPopupSlot oldWebPopup_;
    Weak<Node> placeholder_;
};

}  // namespace kw
