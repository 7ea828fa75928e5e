#pragma once

#include <string>
#include <vector>

#include "kwlibrary/KWInteraction/KWInteractionManager.h"
#include "kwlibrary/KWInteraction/KWRatingConfig.h"
#include "kwlibrary/core/KWBuildSettingsInfo.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "support/kwlibrary/LibraryTest.h"
#include "support/kwlibrary/RecordingAnalytics.h"
#include "support/platform/Dialogs.h"
#include "support/platform/ScriptedServices.h"

namespace kw::test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A phone that can rate and mail, with analytics that are recorded.
class InteractionTest : public LibraryTest {
protected:
    InteractionTest() { setConfig(KWAnalyticsConfig{.propertyId = AnalyticsKeys{.android = "A"}}); }

    static KWInteractionManager& manager() { return KWInteractionManager::shared(); }
    static void post(std::string_view name, const std::vector<Value>& values = {}) {
        manager().notificationCenter.notify(name, values);
    }

    /// Leaves the app and starts it again as that build.
    void updateTo(int versionCode) {
        host.send(SystemEventType::ApplicationExit);
        relaunch();
        KWBuildSettingsInfo::shared().versionCode = versionCode;
    }

    /// Notes what the prompt and the dialogues post among the analytics calls, to show their order.
    void recordPosts() {
        KWAnalytics::shared();
        host.advance(1);  // Lets the install report go by.
        for (const auto name :
             {kDisplayedFeedbackContent, kCancelFeedback, kAcceptedFeedback, kRefusedFeedback,
              kDisplayedRateDialogue, kAcceptedRating, kRefusedRating, kDisplayedMailDialogue,
              kAcceptedMail, kRefusedMail}) {
            manager().notificationCenter.registerListener(
                name, [this, name] { analytics->calls.emplace_back(name); });
        }
        takeRecord();
    }
    std::vector<std::string> takeRecord() { return std::exchange(analytics->calls, {}); }

    Ref<RecordingAnalytics> analytics = addPlugin<RecordingAnalytics>(host);
    Ref<ScriptedRatePopup> ratePopup = addPlugin<ScriptedRatePopup>(host);
    Ref<ScriptedMailComposer> composer = addPlugin<ScriptedMailComposer>(host);
};

}  // namespace kw::test
