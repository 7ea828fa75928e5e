/*
 * Loads pictures and plays sprites on a test engine, with every picture written into the temporary
 * directory first. The tests follow a picture from the choice of its file by content scale,
 * through the texture memory it takes, to the frames a sprite shows as the host's clock is
 * advanced. Time moves here only through the host, so a sprite's events come in a fixed order that
 * can be compared as text.
 */
#include "platform/render/Texture.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Stage.h"
#include "platform/time/EventLoop.h"
#include "support/platform/EngineTest.h"
#include "support/platform/Pictures.h"

namespace kw::test {
namespace {

class ImageTest : public EngineTest {
protected:
    // Frame numbers count from 1, so the strip's three squares are frames 1 to 3. The second
    // sequence, "still", shows frame 2 alone and gives a test something to switch to.
    static Ref<Sprite> addSprite(SpriteSequence sequence) {
        writePicture("strip.png", {30, 10});
        const SheetLayout layout = {{{0, 0, 10, 10}, {10, 0, 10, 10}, {20, 0, 10, 10}}};
        return stage().root().add<Sprite>(
            ImageSheet::load("strip.png", layout, Directory::Temporary),
            std::vector<SpriteSequence>{std::move(sequence), {.name = "still", .frames = {2}}});
    }
};

TEST_F(ImageTest, TheContentScaleChoosesTheFile) {
    writePicture("a.png", {10, 5});
    writePicture("a-ipad.png", {20, 10});
    writePicture("a-ipadhd.png", {40, 20});
    writePicture("plain.png", {10, 5});
    for (const auto& [scale, file] : {std::pair{1.49, "a.png"},
                                      {1.5, "a-ipad.png"},
                                      {3.99, "a-ipad.png"},
                                      {4, "a-ipadhd.png"}}) {
        // The screen's size in pixels stands for the scale: 1.49 gives 715 by 536, just under 1.5
        // times 480 by 360, and so still the plain file. The profile must be set before restart(),
        // so that the engine starts with it.
        host.profile.pixelWidth = static_cast<int>(480 * scale);
        host.profile.pixelHeight = static_cast<int>(360 * scale);
        restart();
        const auto image = Image::fromFile({"a.png", Directory::Temporary});
        EXPECT_EQ(image->sheet()->file(), file);
        // The bounds stay 10 by 5 whichever file was chosen, as the larger files only add pixels.
        EXPECT_EQ(image->contentBounds(), (Bounds{-5, -2.5, 5, 2.5}));
        // A picture without larger variants is found under its plain name at each of these scales.
        EXPECT_EQ(Image::fromFile({"plain.png", Directory::Temporary})->width(), 10);
    }
}

TEST_F(ImageTest, WhatIsNoPictureGivesNothingAndAWarning) {
    files().write("text.png", Directory::Temporary, "These are words and not a picture at all");
    for (const char* name : {"missing.png", "text.png", "../outside.png", ""}) {
        EXPECT_EQ(Image::fromFile({name, Directory::Temporary}), nullptr);
    }
    // One warning for each of the four names, the empty one included.
    EXPECT_EQ(host.timesPrinted("Cannot read the image"), 4);
}

TEST_F(ImageTest, AResourceIsSharedAndCountsWhileItIsShown) {
    writePicture("a.png", {10, 5});
    // A name without a directory is looked for among the resources, so these are pointed at the
    // place where the picture was written.
    host.resourcePath = host.filesDef().temporaryPath;
    restart();
    auto first = Image::fromFile({"a.png"});
    auto second = Image::fromFile({"a.png"});
    // 10 by 5 pixels of 4 bytes are 200, counted once for both images.
    EXPECT_EQ(textures().bytesInUse(), 200u);
    first = second = nullptr;
    EXPECT_EQ(textures().bytesInUse(), 0u);
}

TEST_F(ImageTest, SpritesPlayTheirSequences) {
    // Each event as its phase's letter and the sheet frame that then shows.
    const struct {
        // 0 repeats without end, which is why such a sprite is still playing after 700 ms.
        int loopCount;
        LoopDirection direction;
        // Three frames in 300 ms change every 100 ms, so 700 ms reach the change at 700 itself. A
        // bounce that loops goes on with its second frame: after N3 at 400 comes L1 at 500, and
        // frame 3 is not shown twice in a row.
        const char* events;
    } cases[] = {{1, LoopDirection::Forward, "B3 N1 N2 E2 "},
                 {0, LoopDirection::Forward, "B3 N1 N2 L3 N1 N2 L3 N1 "},
                 {1, LoopDirection::Bounce, "B3 N1 T2 N1 N3 E3 "},
                 {0, LoopDirection::Bounce, "B3 N1 T2 N1 N3 L1 T2 N1 "}};
    for (const auto& [loopCount, direction, expected] : cases) {
        const auto sprite = addSprite({"run", {3, 1, 2}, 300, loopCount, direction});
        std::string events;
        // Listening starts before play(), or the B event could be missed.
        sprite->animationEvent.listen([&](SpritePhase phase) {
            events +=
                "BNTLE"[static_cast<int>(phase)] + std::to_string(sprite->frameNumber()) + " ";
        });
        sprite->play();
        host.advance(700);
        EXPECT_EQ(events, expected);
        EXPECT_EQ(sprite->isPlaying(), loopCount == 0);
        // An endless sprite left on the stage would go on writing to `events`, which ends with
        // this round.
        sprite->removeSelf();
    }
}

TEST_F(ImageTest, ASpriteCanBeStoppedFromItsOwnEvents) {
    const auto switching = addSprite({"run", {3, 1}, 4});
    switching->animationEvent.listen([&](SpritePhase phase) {
        if (phase == SpritePhase::Loop) switching->setSequence("still");
    });
    switching->play();
    // A plain pointer leaves the stage as the sprite's only owner, so removing it in its first
    // event puts its lifetime to the test.
    Sprite* leaving = addSprite({"run", {3, 1}, 4}).get();
    leaving->animationEvent.listen([leaving](SpritePhase) { leaving->removeSelf(); });
    leaving->play();

    host.advance(100);
    EXPECT_EQ(switching->frameNumber(), 2);
    EXPECT_EQ(stage().liveNodeCount(), 1);
    // Neither the switched nor the removed sprite leaves a timer behind.
    EXPECT_EQ(eventLoop().nextDueTime(), std::nullopt);
}

}  // namespace
}  // namespace kw::test
