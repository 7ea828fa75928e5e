#pragma once

#include "kwlibrary/core/KWFBConfig.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "kwlibrary/social/SocialRequest.h"
#include "support/kwlibrary/LibraryTest.h"
#include "support/kwlibrary/RecordingAnalytics.h"
#include "support/platform/ScriptedSocialNetwork.h"

namespace kw::test {

/// A library test on a host with a scripted social network, whose analytics hits are recorded.
class SocialTest : public LibraryTest {
protected:
    static constexpr double kTimeout = 300'000;

    SocialTest() {
        host.profile = androidPhone();
        setConfig(KWFBConfig{.appId = "1234", .graphAddress = "https://graph.test"});
        setConfig(KWAnalyticsConfig{.propertyId = AnalyticsKeys{"property", "property"}});
        relaunch();
    }

    /// Lets the network answer, and answer what that led to.
    void settle() { host.advance(1); }

    SocialCallback keepResult() {
        return [this](const SocialResult& result) { results.push_back(result); };
    }

    const Ref<ScriptedSocialNetwork> social = addPlugin<ScriptedSocialNetwork>(host);
    const Ref<RecordingAnalytics> analytics = addPlugin<RecordingAnalytics>(host);
    std::vector<SocialResult> results;
};

}  // namespace kw::test
