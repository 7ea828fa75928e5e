#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/commerce/Product.h"
#include "kwlibrary/core/KWRequire.h"

namespace kw {

struct HttpResponse;

struct KWPromoConfig {
    static constexpr std::string_view kConfigName = "KWPromoConfig";

    /// The promotions document.
    std::string url;
};

/// Special offers from a remote document, which is fetched at launch and at each return from the
/// background. After every answer the one tagged "InitPromotion" is offered.
class KWPromo : public Service<KWPromo> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWPromo";

    /// Offers the tag's promotion, unless this install has seen it as often as it may.
    void displayPromo(std::string_view tag);

private:
    struct Promotion {
        /// Null when the document names one that the catalogue lacks.
        Ref<Product> product;
        std::string text;
        std::string id;
        Value active;
        /// The most shows for an install; negative for no limit.
        double limit = 1;
        std::string acceptButton;
        std::string refuseButton;
    };

    void load() override;
    void fetch();
    void onAnswer(const HttpResponse& response);
    /// Absent for a malformed record. An inline product joins the catalogue.
    static std::optional<Promotion> parsePromotion(const Value& record);

    std::map<std::string, Promotion, std::less<>> promotions_;
};

}  // namespace kw
