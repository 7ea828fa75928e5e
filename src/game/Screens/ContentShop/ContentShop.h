#pragma once

#include <functional>
#include <vector>

#include "game/Screens/ScreenParams.h"
#include "game/Screens/StorePopup.h"

namespace kw::game {

/// The popup that lists products. Its rows are built once, and it stays open after a purchase.
class ContentShop : public StorePopup {
public:
    using Params = ContentShopParams;

    /// Rows whose module cannot be loaded are left out, so the shop can always be closed again.
    ContentShop(KWContentStack& stack, const Params& params);

    const std::vector<Ref<Node>>& rows() const { return rows_; }

private:
    ContentShop(KWContentStack& stack, std::vector<Ref<Node>> rows, std::function<void()> callback);

    void addTitle(double y);
    void onDeactivate() override;

    std::vector<Ref<Node>> rows_;
    std::function<void()> callback_;
};

/// Defines the popup, its kinds of row and the list of the solution packs.
void defineShopModules();

}  // namespace kw::game
