/*
 * Fetches a document of promotions, keeps them by tag and offers one in an alert whose acceptance
 * starts a purchase in KWShop. Each answer is merged into the promotions already held, so a tag
 * that is gone from the document stays for this run. A product described inside a promotion is
 * added to the catalogue as it is parsed, before anything is shown. How often a promotion was
 * shown is counted in a file under its id, not its tag.
 */
#include "kwlibrary/commerce/KWPromo.h"

#include "kwlibrary/commerce/KWShop.h"
#include "kwlibrary/commerce/ProductCatalogue.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWTableToFile.h"
#include "platform/base/Json.h"
#include "platform/native/Alerts.h"
#include "platform/net/Network.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

constexpr std::string_view kCountsFile = "KWPromo.json";
constexpr std::string_view kShowCount = "showCount";
constexpr std::string_view kInitPromotion = "InitPromotion";
// Buttons count from 1, and displayPromo puts the refusing one first. Changing that order means
// changing this number.
constexpr int kAcceptButton = 2;

Ref<Product> parseInlineProduct(const Value& record) {
    const auto name = record["name"].text();
    if (!name) return nullptr;
    const Value taken = Value::record();
    // Only these fields are taken over; anything else in the record is ignored.
    for (const char* key : {"purchaseCredits", "chargeCredits", "productId", "consumable"}) {
        taken.set(key, record[key]);
    }
    return ProductCatalogue::addProductFunctions(*name, taken);
}

/// Counts one more show of the promotion, if its limit allows one.
bool countShow(const std::string& id, double limit) {
    const Value counts = KWTableToFile::loadPlayerData(kCountsFile);
    const double shown = counts[id][kShowCount].number().value_or(0);
    // With a limit of 1, the first call finds 0 shown and goes on, and the second finds 1 and
    // refuses. A limit of 0 refuses at once, while -1 never does, though its shows are still
    // counted.
    if (limit >= 0 && shown >= limit) return false;

    // Written before the alert appears, so an offer counts as shown whatever the player answers.
    counts.set(id, Value::record({{kShowCount, shown + 1}}));
    KWTableToFile::write(counts, kCountsFile);
    return true;
}

}  // namespace

void KWPromo::load() {
    device().systemEvent.listen(*this, [this](const SystemEvent& event) {
        if (event.type == SystemEventType::ApplicationResume) fetch();
    });
    fetch();
}

void KWPromo::fetch() {
    if (const auto* config = serviceConfig<KWPromoConfig>()) {
        network().request({.url = config->url}, whileAlive(&KWPromo::onAnswer));
    }
}

void KWPromo::onAnswer(const HttpResponse& response) {
    // A failed or empty answer ends here, so it offers nothing, not even a promotion from an
    // earlier fetch.
    if (!response.isSuccess() || response.body.empty()) return;
    for (const auto& [tag, record] : json::decode(response.body).value_or(Value()).entries()) {
        if (!tag.text()) continue;
        // A malformed record is skipped, and an earlier promotion under its tag stays in place.
        if (auto promotion = parsePromotion(record))
            promotions_[*tag.text()] = std::move(*promotion);
    }
    displayPromo(kInitPromotion);
}

std::optional<KWPromo::Promotion> KWPromo::parsePromotion(const Value& record) {
    const auto id = record["id"].text();
    const Value limit = record["limit"];
    // The limit may be left out, which later makes it 1, but one that is present has to be a
    // number.
    if (!id || !(limit.isNothing() || limit.number())) return std::nullopt;

    Ref<Product> product;
    if (const auto name = record["product"].text()) {
        // An unknown name gives null and the promotion is kept, unlike an inline product that
        // cannot be parsed, which rejects it.
        product = productCatalogue().getProduct(*name);
    } else if (!record["product"].isNothing()) {
        product = parseInlineProduct(record["product"]);
        if (!product) return std::nullopt;
        productCatalogue().addNewProduct(product);
    }
    return Promotion{.product = product,
                     .text = record["alertText"].text().value_or(""),
                     .id = *id,
                     .active = record["active"],
                     .limit = limit.number().value_or(1),
                     .acceptButton = record["acceptButton"].text().value_or("Yes!"),
                     .refuseButton = record["refuseButton"].text().value_or("No, thanks.")};
}

void KWPromo::displayPromo(std::string_view tag) {
    const auto found = promotions_.find(tag);
    if (found == promotions_.end()) return;
    const Promotion& promotion = found->second;
    if (!countShow(promotion.id, promotion.limit)) return;

    // Holds the product itself, not the promotion, because another fetch may replace the promotion
    // while the alert is open.
    const auto onAnswer = [product = promotion.product](const AlertEvent& event) {
        if (event.index != kAcceptButton) return;
        KWShop::shared().buy(product, product && product->productIsIAP(), {.blockInterface = true});
    };
    alerts().show({.title = "Special Offer",
                   .message = promotion.text,
                   .buttons = {promotion.refuseButton, promotion.acceptButton},
                   .onComplete = whileAlive(onAnswer)});
}

}  // namespace kw
