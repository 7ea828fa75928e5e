/*
 * Writes emitter descriptions as JSON documents, loads them and checks the resolved names, the
 * refusals, the drawn picture and how emission pauses and ends. The simulated clock makes particle
 * counts predictable from the rate and the elapsed time.
 */
#include "kwlibrary/kits/particles/KWParticleLoader.h"
#include "platform/scene/Stage.h"
#include "platform/time/EventLoop.h"
#include "support/kwlibrary/LibraryTest.h"
#include "support/platform/Screenshot.h"

namespace kw::test {
namespace {

class KWParticleLoaderTest : public LibraryTest {
protected:
    Ref<Emitter> load(std::string_view keys, std::optional<std::string> texture = {}) {
        // The braces are added here, so callers pass the bare keys, and the text "not JSON"
        // becomes a malformed object.
        host.writeDocument("jet.json", concat("{", keys, "}"));
        return KWParticleLoader::newEmitter({.filePath = "jet.json",
                                             .baseDir = Directory::Documents,
                                             .assetsPath = "assets/ContentHome/",
                                             .textureFileName = std::move(texture)});
    }

    Ref<Emitter> loadJet(std::string_view keys) {
        // The prefix ends in a comma, so `keys` must hold at least one key.
        return load(concat(R"("configName": "jet", "textureFileName": "bg.png", )", keys));
    }
};

TEST_F(KWParticleLoaderTest, ResolvesTheNamesAgainstTheAssets) {
    const auto emitter = load(R"("configName": "jet", "textureFileName": "own.png")", "bg.png");
    ASSERT_TRUE(emitter);
    EXPECT_EQ(emitter->description().configName, "assets/ContentHome/jet");
    // The texture given by the caller wins over the one named in the file, and it gets the assets
    // path as well.
    EXPECT_EQ(emitter->description().textureFileName, "assets/ContentHome/bg.png");
}

TEST_F(KWParticleLoaderTest, GivesNothingForADescriptionThatCannotBeUsed) {
    for (const char* keys : {"not JSON", R"("configName": "jet")", R"("textureFileName": "bg.png")",
                             R"("configName": "jet", "textureFileName": "missing.png")"}) {
        EXPECT_FALSE(load(keys)) << keys;
    }
    EXPECT_FALSE(KWParticleLoader::newEmitter());
    // The four descriptions account for all four messages, so the call without arguments is
    // expected to print none.
    EXPECT_EQ(host.timesPrinted("no emitter is described"), 4);
}

TEST_F(KWParticleLoaderTest, ALoadedEmitterDrawsItsParticlesWhereTheyFly) {
    const auto emitter = stage().root().insert(loadJet(
        R"("emissionRate": 200, "direction": 90, "speed": 100, "gravity": [0, 100],
           "startSize": [9, 11], "startColor": [1, 0, 0], "endColor": [0, 0, 1, 1])"));
    emitter->setPosition(100, 100);
    host.advance(1500);
    // At 200 a second, a steady 200 particles means a life of about one second, which the 1500 ms
    // have outlasted.
    EXPECT_NEAR(emitter->numParticles(), 200, 5);

    const Screenshot shot = takeScreenshot();
    const auto ink = shot.inkBounds({0, 0, 480, 320});
    ASSERT_TRUE(ink);
    // In one second a particle flies from 100 to 200, and half its size of about 10 widens that to
    // 95 and 205. Gravity of 100 lets it fall by 50 in the same time, to about 150. The colours
    // are sampled near both ends of this curve, red at the start and blue at the end.
    EXPECT_NEAR(ink->xMin, 95, 3);
    EXPECT_NEAR(ink->xMax, 205, 3);
    EXPECT_NEAR(ink->yMax, 153, 3);
    EXPECT_GT(shot.colorAt({103, 100}).r, shot.colorAt({103, 100}).b + 0.3);
    EXPECT_GT(shot.colorAt({197, 147}).b, shot.colorAt({197, 147}).r + 0.3);
}

TEST_F(KWParticleLoaderTest, AnEmitterPausesRunsOutAndThenCostsNoFrames) {
    const auto emitter = loadJet(R"("emissionRate": 100, "duration": 300, "maxParticles": 1e9)");
    host.advance(110);
    emitter->pause();
    host.advance(5000);
    // A pause stops ageing as well as emission, or the ten particles would have died during the
    // 5000 ms.
    EXPECT_EQ(emitter->numParticles(), 10);

    emitter->start();
    host.advance(500);
    EXPECT_EQ(emitter->state(), Emitter::State::Stopped);
    // A duration of 300 ms at 100 a second gives 30 in total; the time spent paused does not count
    // towards it.
    EXPECT_NEAR(emitter->numParticles(), 30, 1);
    host.advance(1000);
    EXPECT_EQ(emitter->numParticles(), 0);
    // Once the last particle is gone the emitter must have left the frame listeners, or it would
    // cost time in later frames.
    EXPECT_TRUE(eventLoop().enterFrame.isEmpty());

    const auto flood = loadJet(R"("emissionRate": 1e300, "maxParticles": 50)");
    host.advance(100);
    // With such a rate the cap has to limit the work of a step too, not just the final count.
    EXPECT_EQ(flood->numParticles(), 50);
}

}  // namespace
}  // namespace kw::test
