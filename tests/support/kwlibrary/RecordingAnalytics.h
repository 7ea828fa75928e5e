/*
 * Stands in for the web-analytics plug-in and turns what the library sends into short texts. The
 * overrides that record pass a kind and their arguments to note, which either throws for the kind
 * chosen to fail or joins the parts with bars and appends them to calls. Tests then read calls
 * directly or by prefix.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "kwlibrary/KWNatives/KWNGoogleAnalytics.h"
#include "platform/base/Value.h"
#include "support/platform/AddPlugin.h"

namespace kw::test {

/// A web-analytics plug-in that notes each call as its kind and arguments, absent ones at the end
/// left out: "event|Level Event|Started Level", "screen|Home", "view", "error|It broke".
///
///     auto analytics = addPlugin<RecordingAnalytics>(host);  // before analytics loads
class RecordingAnalytics : public KWNGoogleAnalytics {
public:
    // In the order of the calls. Nothing here empties it, so entries pile up until the test clears
    // it.
    std::vector<std::string> calls;
    /// The kind of call that throws.
    std::string failingKind;

    /// The calls that begin with `prefix`.
    std::vector<std::string> callsLike(std::string_view prefix) const {
        std::vector<std::string> found = calls;
        // Works on a copy, so calls stays whole. A prefix such as "screen|" picks one kind, and
        // "event|Level Event" one category of events.
        std::erase_if(found,
                      [prefix](const std::string& call) { return !call.starts_with(prefix); });
        return found;
    }

    void newTracker(std::string_view propertyId) override { note("tracker", {propertyId}); }
    void setScreenName(std::string_view screenName) override { note("screen", {screenName}); }
    void sendViewHit() override { note("view", {}); }
    void dispatchLocalHits() override { note("dispatch", {}); }
    // Not noted, and false even after setDryRun(true).
    bool isDryRunEnabled() override { return false; }
    void setDryRun(bool enabled) override { note("dryRun", {enabled}); }
    void setLocalDispatchPeriod(double dispatchPeriodInSeconds) override {
        note("dispatchPeriod", {dispatchPeriodInSeconds});
    }
    void setAppOptOut(bool optOut) override { note("optOut", {optOut}); }
    void setSampleRate(double sampleRate) override { note("sampleRate", {sampleRate}); }
    // An absent target is last in the list, so it leaves no bar behind.
    void sendSocialHit(std::string_view network, std::string_view action, HitText target) override {
        note("social", {network, action, target});
    }
    void sendTimingHit(std::string_view category, double value, std::string_view name,
                       HitText label) override {
        note("timing", {category, value, name, label});
    }
    void sendEventHit(std::string_view category, std::string_view action, HitText label,
                      std::optional<double> value) override {
        // With label and value both absent, two arguments are dropped from the end. An absent
        // label before a given value stays, so that the value keeps its position.
        note("event", {category, action, label, value});
    }
    void sendPurchaseHit(std::string_view productId, double price,
                         std::string_view currencyCode) override {
        note("purchase", {productId, price, currencyCode});
    }
    void sendErrorHit(std::string_view description) override { note("error", {description}); }

private:
    void note(std::string call, std::vector<Value> arguments) {
        // Thrown before anything is stored, so a failing call leaves no entry. For the kind
        // "event" the message is "no event".
        if (call == failingKind) throw std::runtime_error("no " + call);
        // Only absent arguments at the end go. The loop stops at the first present one, and an
        // empty list leaves the bare kind, as in "view".
        while (!arguments.empty() && arguments.back().isNothing()) {
            arguments.pop_back();
        }
        for (const Value& argument : arguments) {
            call += "|" + argument.toString();
        }
        calls.push_back(std::move(call));
    }
};

}  // namespace kw::test
