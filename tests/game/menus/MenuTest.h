#pragma once

#include <string_view>

#include "game/Constants.h"
#include "game/GamePacksManager.h"
#include "game/KWConfig/KWAudioConfig.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/ui/KWAudio.h"
#include "support/game/PlayTest.h"
#include "support/platform/Dialogs.h"
#include "support/platform/Resources.h"

namespace kw::test {

class MenuTest : public PlayTest {
protected:
    /// Ends whatever is on the stack, and settles on that screen alone.
    void open(std::string_view contentModuleFile) {
        stack().popAllContents();
        stack().pushContentAndStart(contentModuleFile);
        settle();
    }

    /// From the next launch on.
    void useTestStore() { config.configKW.debug = config.KWStore.dummystore = true; }
    /// Waits for the test store to ask, and agrees.
    void confirmPurchase() {
        settle();
        pressAlertButton(host, "Buy");
    }

    /// Tells whether the sound is playing, and silences it for the next question.
    static bool heard(std::string_view key) {
        return KWAudio::shared().stopSound(serviceConfig<KWAudioConfig>()->sound(key)).count > 0;
    }
};

}  // namespace kw::test
