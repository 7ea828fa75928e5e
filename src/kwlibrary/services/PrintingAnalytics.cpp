#include "kwlibrary/services/PrintingAnalytics.h"

#include "platform/base/Console.h"
#include "platform/base/Value.h"

namespace kw {

namespace {

void printHit(std::string_view text, std::initializer_list<Value> arguments = {}) {
    std::string line = concat("KWAnalytics :: debug :: ", text);
    for (const Value& argument : arguments) {
        line += "\t" + argument.toString();
    }
    printLine(line);
}

class PrintingAnalytics : public WebAnalytics {
    void newTracker(std::string_view propertyId) override {
        printHit("Creating new tracker with id: ", {propertyId});
    }
    void setScreenName(std::string_view screenName) override {
        printHit("Setting screen name: ", {screenName});
    }
    void sendViewHit() override { printHit("Sending view hit"); }
    void dispatchLocalHits() override { printHit("Dispatching local hits"); }
    bool isDryRunEnabled() override {
        printHit("Is dry run enabled ? yes");
        return true;
    }
    void setDryRun(bool enabled) override { printHit("Setting dry run to ", {enabled}); }
    void setLocalDispatchPeriod(double dispatchPeriodInSeconds) override {
        printHit("Setting dispatch period", {dispatchPeriodInSeconds});
    }
    void setAppOptOut(bool optOut) override { printHit("Setting opt out to ", {optOut}); }
    void setSampleRate(double sampleRate) override {
        printHit("Setting sample rate to ", {sampleRate});
    }
    void sendSocialHit(std::string_view network, std::string_view action, HitText target) override {
        printHit("Sending social hit ", {network, action, target});
    }
    void sendTimingHit(std::string_view category, double value, std::string_view name,
                       HitText label) override {
        printHit("Sending timing hit ", {category, value, name, label});
    }
    void sendEventHit(std::string_view category, std::string_view action, HitText label,
                      std::optional<double> value) override {
        printHit("Sending event hit ", {category, action, label, value});
    }
    void sendPurchaseHit(std::string_view productId, double price,
                         std::string_view currencyCode) override {
        printHit("Sending purchase hit", {productId, price, currencyCode});
    }
    void sendErrorHit(std::string_view description) override {
        printHit("Sending error hit ", {description});
    }
};

}  // namespace

Ref<WebAnalytics> newPrintingAnalytics() {
    return make<PrintingAnalytics>();
}

}  // namespace kw
