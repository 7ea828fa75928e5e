/*
 * Checks single discs and the groups that hold them, without a whole game around them. Cards enter
 * a group as a run with its top card first and leave in the same order, either at once or by
 * gliding from where they were. Landing callbacks are counted, because a glide that is interrupted
 * must not report. The hash serves as a compact record of a group's content.
 */
#include "PlayAloneTest.h"
#include "platform/scene/Stage.h"

namespace kw::test {
namespace {

using namespace game;
using ::testing::IsEmpty;

class CardGroupTest : public PlayAloneTest {
protected:
    static Cards cardsOf(const std::vector<int>& codes) {
        Cards cards;
        for (const Disc disc : discs(codes)) {
            cards.push_back(make<Card>({.disc = disc}));
        }
        return cards;
    }
    static Ref<CardGroup> groupAt(Vec2 foot) {
        auto group = stage().root().add<CardGroup>();
        group->setPosition(foot);
        return group;
    }
};

TEST_F(CardGroupTest, EveryDiscHasItsThreePicturesAndNoOtherDiscExists) {
    for (int suit = 1; suit <= kMaxSuits; ++suit) {
        for (int number = 1; number <= kMaxNumbers; ++number) {
            for (const CardType type :
                 {CardType::kBackCard, CardType::kFrontCard, CardType::kReflexCard}) {
                EXPECT_GT(make<Card>({.disc = {suit, number}, .cardType = type})->width(), 0);
            }
        }
    }
    // Suit 9 and number 8 lie beyond the limits of the loops above.
    EXPECT_THROW(make<Card>({.disc = {9, 1}}), Error);
    EXPECT_THROW(make<Card>({.disc = {1, 8}}), Error);
}

TEST_F(CardGroupTest, RunsGoInAndOutTopFirstAndKeepTheirPlaceOnTheScreen) {
    const auto group = groupAt({100, 200});
    int landings = 0;
    group->pushCards({}, false, [&] { ++landings; });
    group->pushCards(cardsOf({24, 27, 62, 61, 51, 45}), false, [&] { ++landings; });
    // Two pushes, one of them empty, make exactly one landing.
    EXPECT_EQ(landings, 1);
    // The hash joins the two-digit codes from the top down: 24, 27, 62, 61, 51, 45. Taking the top
    // two away leaves 62615145.
    EXPECT_EQ(group->hash(), 242762615145);
    EXPECT_THAT(group->peekCards(-1), IsEmpty());
    // Asking for more cards than there are yields all six, and a negative count yields none.
    EXPECT_EQ(group->peekCards(10).size(), 6);

    const Cards run = group->popCards(2);
    EXPECT_EQ(discsOf(run), discs({24, 27}));
    // A popped card reports its place on the screen and no longer one relative to the group, so
    // that it can glide on from there without a jump.
    EXPECT_EQ(run.front()->position(), (Vec2{100, 100}));
    EXPECT_EQ(group->hash(), 62615145);
}

TEST_F(CardGroupTest, ARunLandsAfterItsLongestGlideUnlessItIsTakenAway) {
    const auto from = groupAt({0, 200});
    const auto to = groupAt({300, 200});
    from->pushCards(cardsOf({11, 12}));
    int landings = 0;
    to->pushCards(from->popCards(), true, [&] { ++landings; });
    host.advance(150);
    // Halfway through, the card has covered half of the 300 between the groups. At about 1 per ms
    // the tolerance of 17 is roughly one frame. By 320 ms the glide is over.
    EXPECT_NEAR(to->cards().front()->localToContent({}).x, 150, 17);
    EXPECT_EQ(landings, 0);
    host.advance(170);
    EXPECT_EQ(landings, 1);

    from->pushCards(to->popCards(), true, [&] { ++landings; });
    host.advance(100);
    // Taking one of the two cards in mid-glide is enough to cancel the run's callback, so the
    // count stays at 1.
    to->pushCards(from->popCards(1));
    settle();
    EXPECT_EQ(landings, 1);
}

TEST_F(CardGroupTest, TheShadowFollowsTheBottomCard) {
    const auto group = groupAt({});
    const auto shadow = stage().root().add<Rect>({.width = 100, .height = 100});
    group->shadow = shadow;
    group->pushCards(cardsOf({11, 17}));
    settle();
    // The rectangle is 100 wide, so a scale of card width / 100 matches the card, and 0.05 adds a
    // margin of 5.
    EXPECT_DOUBLE_EQ(shadow->xScale, group->cards().front()->contentWidth() / 100 + 0.05);
    EXPECT_EQ(shadow->alpha, 0.8);
    group->popCards();
    settle();
    EXPECT_EQ(shadow->alpha, 0);
}

}  // namespace
}  // namespace kw::test
