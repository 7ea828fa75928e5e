/*
 * Drives a directional pad with simulated touches and checks which direction each point belongs
 * to, which events a finger causes, and when a held direction repeats. The fixture builds the pad
 * parameters from a test atlas, and an event log gathers what the pad sends. Reading the log
 * empties it, so every expectation covers the events since the previous read. Time passes only
 * when a test advances the host.
 */
#include "kwlibrary/kits/input/KWDPad.h"
#include "support/kwlibrary/EventLog.h"
#include "support/kwlibrary/StyleTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr Vec2 kCenter = {200, 150};

class DPadTest : public StyleTest {
protected:
    /// A pad of 60 x 60 around `kCenter`.
    DPadParams padParams() const {
        const auto button = [&](double x, double y) {
            return DPadButtonParams{.imageSheet = atlas.imageSheet,
                                    .sheetInfo = atlas.sheetInfo,
                                    .defaultImageName = "small",
                                    .overImageName = "small",
                                    .xButtonOffset = x,
                                    .yButtonOffset = y};
        };
        return {.x = kCenter.x,
                .y = kCenter.y,
                .buttons = {button(-25, 0), button(0, -25), button(25, 0), button(0, 25),
                            atlas.image("small")}};
    }

    // The numeric value of the phase is the index into the texts, so their order must match the
    // order of the enum.
    std::vector<std::string> takeEvents() {
        return log.take([](const DPadEvent& event) {
            constexpr const char* kPhases[] = {"pressed ", "moved ", "released "};
            return kPhases[static_cast<int>(event.phase)] + event.button.value_or("none");
        });
    }

    EventLog<DPadEvent> log;
};

TEST_F(DPadTest, TheDiagonalsDivideThePaddedArea) {
    DPadParams params = padParams();
    params.padding = 20;
    params.buttons.left.id = "back";
    const auto pad = show(make<KWDPad>(params));

    // With a padding of 20 the touch area reaches 60 / 2 + 20 = 50 from the centre, so 49 hits and
    // 51 misses. Ties have fixed owners: the centre goes up, (10, 10) right and (-10, 10) down.
    const std::pair<Vec2, std::optional<std::string>> cases[] = {
        {{0, 0}, "kDPadUp"}, {{10, 10}, "kDPadRight"}, {{-10, 10}, "kDPadDown"},
        {{-49, 5}, "back"},  {{5, 49}, "kDPadDown"},   {{51, 0}, std::nullopt}};
    for (const auto& [offset, expected] : cases) {
        host.touchDown(kCenter + offset);
        EXPECT_EQ(pad->pressedButton(), expected) << offset.x << ", " << offset.y;
        host.touchUp(kCenter + offset);
    }
}

TEST_F(DPadTest, ASlidingFingerReleasesOneDirectionAndPressesTheNext) {
    DPadParams params = padParams();
    params.referencePoint = ReferencePoint::TopLeft;
    const auto pad = show(make<KWDPad>(params));
    // With a top left reference point the pad starts at `kCenter`, so its middle lies half of 60
    // further on both axes.
    const Vec2 middle = kCenter + Vec2{30, 30};
    const DPadButton& right = *pad->buttons().at("kDPadRight");

    host.touchDown(middle + Vec2{0, -20});
    host.touchMove(middle + Vec2{2, -20});
    host.touchMove(middle + Vec2{20, 0});
    // A pressed direction swaps its two images through their alpha, and both stay in the group.
    EXPECT_EQ(right.childAt(1)->alpha, 0);
    EXPECT_EQ(right.childAt(2)->alpha, 1);
    // Leaving the pad already releases the direction, so the later move and the lift at 95 must
    // add no event.
    host.touchMove(middle + Vec2{90, 0});
    host.touchMove(middle + Vec2{95, 0});
    host.touchUp(middle + Vec2{95, 0});
    EXPECT_FALSE(right.pressed());
    EXPECT_THAT(takeEvents(), ElementsAre("pressed kDPadUp", "moved kDPadUp", "released kDPadUp",
                                          "pressed kDPadRight", "released kDPadRight"));

    // One that only passes through must not leave the direction held.
    host.touchDown(middle + Vec2{90, 0});
    host.touchMove(middle + Vec2{20, 0});
    host.touchUp(middle + Vec2{90, 0});
    EXPECT_THAT(takeEvents(), ElementsAre("pressed kDPadRight", "released kDPadRight"));
}

TEST_F(DPadTest, AHeldDirectionRepeatsOnlyAfterAHoldDelay) {
    const auto pad = show(make<KWDPad>(padParams()));
    host.touchDown(kCenter);
    // Without a hold delay even a full second brings no repeat.
    host.advance(1000);
    host.touchCancel(kCenter);
    EXPECT_THAT(takeEvents(), ElementsAre("pressed kDPadUp", "released kDPadUp"));

    pad->holdDelayTime = 300;
    host.touchDown(kCenter);
    host.advance(200);
    host.touchMove(kCenter + Vec2{0, -5});
    // The delay counts from the press at 0, not from the move at 200: 200 + 100 completes the 300
    // ms, and 150 more leave room for two repeats 75 ms apart. Repeats carry the direction's group
    // as target instead of the pad.
    host.advance(100 + 2 * 75);
    const Group* up = pad->buttons().at("kDPadUp").get();
    EXPECT_THAT(log.take(&DPadEvent::target), ElementsAre(pad.get(), pad.get(), up, up));

    host.touchUp(kCenter);
    // Drops the release event, so that the next read would show nothing but stray repeats.
    takeEvents();
    host.advance(1000);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(DPadTest, RefusesAMissingFrame) {
    DPadParams params = padParams();
    params.buttons.down.overImageName = "lost";
    EXPECT_THAT(failureOf([&] { make<KWDPad>(params); }), HasSubstr("lost"));
}

}  // namespace
}  // namespace kw::test
