#pragma once

#include <any>
#include <optional>
#include <string>

#include "game/Screens/ScreenParams.h"
#include "kwlibrary/commerce/Product.h"
#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/ui/KWStyle.h"

namespace kw::game {

struct ShopRowParams {
    /// The product's name in the catalogue, not its store id.
    std::string productId;
    std::string description;
    /// Makes `description` a pattern for how much of this credit the product grants.
    std::optional<std::string> descriptionCredit;
    /// Labels a credit purchase with how much of this credit it costs, in place of "BUY".
    std::optional<std::string> chargeCredit;
    ImageSpec image;
};

/// A product's picture and description on a plate. Each kind of row adds its own way to get it.
class ShopRow : public Group {
public:
    using Params = ShopRowParams;

    /// Hides the button of a non-consumable product that has been bought.
    void update();

    const Ref<Product> product;
    /// Null when there is no way to get the product.
    Ref<Button> buyButton;

protected:
    struct Layout {
        ImageSpec plate;
        /// From the plate's left edge to the picture.
        double iconMargin = 0;
        /// The description begins beside the picture when this is absent, or would cover it.
        std::optional<double> descriptionCenterX;
        /// From the middle of the plate's right edge to that of the button's.
        Vec2 buttonOffset;
    };

    /// The layout of the rows that sell.
    static Layout productLayout();

    /// Throws when the catalogue has no such product.
    explicit ShopRow(const Params& params, const Layout& layout = productLayout());

    /// Puts a second line under the description.
    void addCaption(const std::string& text, const StyleRef<TextStyle>& style);
    /// Puts the button at the row's right end.
    void addBuyButton(const KWStyle::ButtonParams& params);

private:
    Ref<Label> description_;
    Vec2 buttonRight_;
};

/// Defines the module of a kind of row, which is made as `T(params)`.
template <std::derived_from<ShopRow> T>
void defineShopRow(std::string_view path) {
    modules().defineValue(path, [] {
        return ShopRowModule{[](const std::any& params) -> Ref<Node> {
            return make<T>(std::any_cast<const typename T::Params&>(params));
        }};
    });
}

}  // namespace kw::game
