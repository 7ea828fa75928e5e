/*
 * Plays each configured sound key once with both groups loaded, then judges the configuration by
 * the printed messages and by how many sounds are still there to stop.
 */
#include "game/KWConfig/KWAudioConfig.h"
#include "kwlibrary/ui/KWAudio.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using AudioConfigTest = LibraryTest;

TEST_F(AudioConfigTest, EveryKeyPlaysAFileOfItsOwnAndOnlyTheThemeGoesOn) {
    const KWAudioConfig audioConfig = game::audioConfig();
    setConfig(audioConfig);
    game::loadSoundGroup(game::kGeneralSoundGroup);
    game::loadSoundGroup(game::kGameSoundGroup);

    // The set keeps one entry per name, so a file shared by two keys would lower the count.
    std::set<std::string> fileNames;
    for (const auto& [key, sound] : audioConfig.sounds) {
        game::playSound(key);
        fileNames.insert(sound->file);
    }
    EXPECT_EQ(fileNames.size(), 16U);
    EXPECT_EQ(host.timesPrinted("Failed"), 0);
    EXPECT_EQ(host.timesPrinted("not loaded"), 2) << "Only the two menu sounds are in no group";

    host.advance(300000);
    EXPECT_EQ(KWAudio::shared().stopSfx().count, 0);
    EXPECT_EQ(KWAudio::shared().stopBgm().count, 1);
}

}  // namespace
}  // namespace kw::test
