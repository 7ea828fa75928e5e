/*
 * Fetches a document of products keyed by name and adds each usable one to the current catalogue.
 */
#include "kwlibrary/commerce/KWRemoteIAP.h"

#include "kwlibrary/commerce/ProductCatalogue.h"
#include "kwlibrary/core/KWConfig.h"
#include "platform/base/Json.h"
#include "platform/net/Network.h"

namespace kw {

namespace {

void mergeProducts(const HttpResponse& response) {
    // A failed request changes nothing, so the catalogue keeps what it has.
    if (!response.isSuccess()) return;
    for (const auto& [key, record] : json::decode(response.body).value_or(Value()).entries()) {
        const auto name = key.text();
        // An entry without a text key or with an unusable record is skipped; the others still go
        // in.
        const auto product = name ? ProductCatalogue::addProductFunctions(*name, record) : nullptr;
        if (product) productCatalogue().addNewProduct(product);
    }
}

}  // namespace

void KWRemoteIAP::load() {
    if (const auto* config = serviceConfig<KWRemoteIAPConfig>()) {
        network().request({.url = config->url}, whileAlive(&mergeProducts));
    }
}

}  // namespace kw
