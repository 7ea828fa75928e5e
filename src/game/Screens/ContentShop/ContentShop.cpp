/*
 * Builds the shop popup from a list of row specs and registers the modules it is made of. The
 * public constructor turns the specs into row nodes first, because the size of the box depends on
 * how many could be built. The private one then sets up the popup, stacks the rows under the title
 * and adds the close button. The opener's callback runs when the popup is deactivated, not when
 * something is bought.
 */
#include "game/Screens/ContentShop/ContentShop.h"

#include "game/Constants.h"
#include "game/Screens/ContentShop/ContentShopProductCell.h"
#include "game/Screens/ContentShop/ContentShopShareCell.h"
#include "game/Screens/ContentShop/ContentShopSoftCurrencyData.h"
#include "game/Screens/ContentShop/ContentShopStylesheet.h"

namespace kw::game {

namespace {

constexpr double kBoxWidth = 210;
constexpr double kEmptyBoxHeight = 55;
constexpr double kHeightPerRow = 50;

// From the top of the box.
constexpr double kTitleY = 25;
constexpr double kFirstRowTop = 44;

constexpr double kRowGap = 10;
constexpr double kDecorationGap = 12;
constexpr double kCloseButtonInset = 8;

// Four rows give a height of 55 + 4 * 50 = 255. The 50 has to cover a row and the gap after it, so
// it suits rows about 40 high.
Size boxSizeFor(std::size_t rowCount) {
    return {kBoxWidth, kEmptyBoxHeight + kHeightPerRow * static_cast<double>(rowCount)};
}

/// What was given, or what its path leads to. Null when that cannot be loaded.
template <class T>
const T* resolve(const auto& valueOrPath) {
    // A string is taken as a path to load; any other value is used in place. In that case the
    // result points into valueOrPath and is valid only as long as that is.
    const auto* path = std::get_if<std::string>(&valueOrPath);
    return path ? require<T>(*path) : &std::get<T>(valueOrPath);
}

// Without a list the result is empty, and the popup still opens with its title and close button. A
// row that is skipped adds no height to the box.
std::vector<Ref<Node>> buildRows(const ContentShopParams& params) {
    const auto* specs = resolve<std::vector<ShopRowSpec>>(params.data);
    if (!specs) return {};

    std::vector<Ref<Node>> rows;
    for (const ShopRowSpec& spec : *specs) {
        if (const auto* module = resolve<ShopRowModule>(spec.config)) {
            rows.push_back(module->newRow(spec.params));
        }
    }
    return rows;
}

}  // namespace

ContentShop::ContentShop(KWContentStack& stack, const Params& params)
    : ContentShop(stack, buildRows(params), params.callback) {}

// The base is initialised before the members, so rows still holds its nodes when the box is sized.
// The body must use rows_, since the parameter has been emptied by the move.
ContentShop::ContentShop(KWContentStack& stack, std::vector<Ref<Node>> rows,
                         std::function<void()> callback)
    : StorePopup(stack, ContentShopStylesheet::Default, ContentShopStylesheet::GoldBox,
                 boxSizeFor(rows.size()), StrayTouches::Swallowed),
      rows_(std::move(rows)),
      callback_(std::move(callback)) {
    // Positions count from the middle of the box. With four rows the top is at -127.5, the title
    // at -102.5 and the top of the first row at -83.5.
    const double boxTop = -boxSizeFor(rows_.size()).height / 2;
    addTitle(boxTop + kTitleY);

    double rowTop = boxTop + kFirstRowTop;
    for (const Ref<Node>& row : rows_) {
        // rowTop is an upper edge but a row is placed by its middle, hence the half height. A row
        // 40 high that starts at -83.5 is centred at -63.5, and the next one starts at -33.5.
        box().insert(row)->setPosition(0, rowTop + row->height() / 2);
        rowTop += row->height() + kRowGap;
    }

    box().insert(KWStyle::newButton({.id = "btClose",
                                     .style = ContentShopStylesheet::Close,
                                     .x = kBoxWidth / 2 - kCloseButtonInset,
                                     .y = boxTop + kCloseButtonInset,
                                     .onRelease = whileAlive(&ContentShop::close)}));
}

// The title is inserted first because its measured width places the decorations: for a title 100
// wide they stand at -62 and 62.
void ContentShop::addTitle(double y) {
    const auto title = box().insert(KWStyle::newText(
        {.label = "Solution Packs", .style = ContentShopStylesheet::TitleText, .y = y}));
    for (const double side : {-1, 1}) {
        box()
            .insert(KWStyle::newImage(ContentShopStylesheet::atlas().image("header_decoration")))
            ->setPosition(side * (title->width() / 2 + kDecorationGap), y);
    }
}

void ContentShop::onDeactivate() {
    StorePopup::onDeactivate();
    // A caller that fails here must not leave the popup stuck on the screen.
    if (callback_) guarded(callback_);
}

void defineShopModules() {
    defineContent<ContentShop>(shopContentModuleFile);
    defineShopRow<ContentShopProductCell>(ContentShopProductCell::kModulePath);
    defineShopRow<ContentShopShareCell>(ContentShopShareCell::kModulePath);
    modules().defineValue(kSoftCurrencyDataPath, ContentShopSoftCurrencyData);
}

}  // namespace kw::game
