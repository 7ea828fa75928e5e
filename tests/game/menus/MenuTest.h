#pragma once

#include <filesystem>
#include <string>

#include "game/Constants.h"
#include "game/GamePacksManager.h"
#include "game/KWConfig/KWAudioConfig.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/ui/KWAudio.h"
#include "support/game/ScreenTest.h"
#include "support/platform/Dialogs.h"

namespace kw::test {

class MenuTest : public ScreenTest {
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

    /// Relaunches on resources from which that one file is missing.
    void relaunchWithout(const std::string& file) {
        namespace fs = std::filesystem;
        const fs::path copy = host.documentPath("resources");
        fs::remove_all(copy);
        fs::copy(resources_, copy, fs::copy_options::recursive | fs::copy_options::create_symlinks);
        ASSERT_TRUE(fs::remove(copy / file));
        host.resourcePath = copy;
        relaunch();
        settle();
    }

    /// Tells whether the sound is playing, and silences it for the next question.
    static bool heard(std::string_view key) {
        return KWAudio::shared().stopSound(serviceConfig<KWAudioConfig>()->sound(key)).count > 0;
    }

private:
    const std::filesystem::path resources_ = std::filesystem::canonical(host.resourcePath);
};

}  // namespace kw::test
