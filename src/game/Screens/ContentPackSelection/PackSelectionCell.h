#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/GamePack.h"
#include "kwlibrary/commerce/Product.h"
#include "kwlibrary/widgetLibrary/Button.h"

namespace kw::game {

struct PackSelectionCellDef {
    int packIndex = 1;
    std::string titleLabel = "Title";
    std::string subtitleLabel = "Subtitle";
    int levels = 0;
    PackStars stars;

    /// What opens the pack, if anything has to.
    std::optional<int> starsToUnlock;
    Ref<Product> product;
    bool isAvailable = false;

    std::function<void()> buyIAPButtonOnRelease;
    std::function<void()> goButtonOnRelease;
};

/// One pack's card: its name, contents and stars, and then Play, or a lock with the way to open it.
class PackSelectionCell : public Group {
public:
    using Def = PackSelectionCellDef;
    explicit PackSelectionCell(const Def& def);

    int packIndex() const { return packIndex_; }
    /// Null for a pack that is not sold.
    const Ref<Product>& product() const { return product_; }

    /// Shows Play, or else "Get!" for as long as there is something to buy.
    void setIsAvailabe(bool isAvailable);
    void setBuyButtonsIsVisible(bool isVisible);
    void removeStoreLock() { removeNode(lockedImage_); }

private:
    bool isForSale() const;
    /// The point at these shares of the card's width and height from its centre.
    Vec2 place(Vec2 shares) const;

    void addTexts(const Def& def);
    void addStoreLock(const Def& def);
    void addStarsLock(int starsToUnlock);

    int packIndex_;
    Ref<Product> product_;
    Ref<Node> background_;
    Ref<Node> lockedImage_;
    Ref<Button> buyIAPButton_;
    Ref<Button> goButton_;
};

}  // namespace kw::game
