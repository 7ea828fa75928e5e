/*
 * Checks the JSON form of a level in both directions, then the limit on pole height and the reason
 * given for each kind of bad record. The parser returns its errors as text in LevelResult, whereas
 * the encoder throws.
 */
#include <gmock/gmock.h>

#include "game/Rules/Level.h"
#include "platform/base/Error.h"
#include "platform/base/Json.h"
#include "support/game/Discs.h"

namespace kw::game {
namespace {

// Each pole is one number with two digits a disc, the bottom disc in the lowest pair: {12, 21}
// becomes 2112 and an empty pole 0. The encoder's output is compared with this text byte for byte,
// so the order of the keys and the lack of spaces matter.
constexpr std::string_view kLevelText =
    R"({"configuration":[2112,1122,0],"minimumMovements":3,"numbers":[2,1],"solution":[)"
    R"({"destination":2,"origin":3},{"destination":1,"origin":2},{"destination":3,"origin":1}],)"
    R"("suits":[1,2]})";

TEST(Level, IsReadAndWrittenInOneFormat) {
    const Level level{.deal = dealOf({{12, 21}, {22, 11}, {}}),
                      .minimumMovements = 3,
                      .solution = {{3, 2}, {2, 1}, {1, 3}}};
    // Moves are accepted on their pole numbers without being played: the first one here lifts from
    // pole 3, which is empty.
    EXPECT_EQ(parseLevel(*json::decode(kLevelText)).level, level);
    EXPECT_EQ(json::encode(encodeLevel(level)), kLevelText);
}

TEST(Level, TheTallestPoleKeepsItsExactCodeAndATallerOneIsNotWritten) {
    Level level{.deal = dealOf({{11, 81, 82, 83, 84, 85, 86, 87}, {12, 13, 14, 15, 16, 17}})};
    const std::string text = json::encode(encodeLevel(level));
    // Eight discs give 16 digits, and this value is still below 2^53 (9007199254740992), up to
    // which a double holds every whole number. A ninth disc would need 18 digits.
    EXPECT_THAT(text, testing::HasSubstr("[8786858483828111,"));
    EXPECT_EQ(parseLevel(*json::decode(text)).level, level);

    level.deal.configuration[0].push_back({2, 1});
    EXPECT_THROW(encodeLevel(level), Error);
}

TEST(Level, EachFaultIsRefusedWithItsReason) {
    const struct {
        const char *key, *value, *reason;
    } cases[] = {
        {"suits", "null", "\"suits\" is not a list"},
        {"suits", "[1,9]", "from 1 to 8"},
        {"suits", "[1,1]", "different whole numbers"},
        {"numbers", "[3,2]", "from 1 to 2"},
        {"configuration", "[2112,null,1122]", "\"configuration\" is not a list"},
        {"configuration", "[2112,1120]", "pole 2 is not a code"},
        {"configuration", "[2112,1122.5]", "pole 2 is not a code"},
        {"configuration", "[2112,1122,-1]", "pole 3 is not a code"},
        {"configuration", R"(["2112",1122])", "pole 1 is not a code"},
        {"configuration", "[111213141516172122]", "at most 8 valid discs"},
        {"configuration", "[2112,1122,21]", "disc 21 is there twice"},
        {"configuration", "[2112,22,0]", "disc 11 is missing"},
        {"configuration", "[2112,1122,31]", "disc 31 is not in play"},
        {"configuration", "[1112,2122,0]", "already solved"},
        {"minimumMovements", "2.5", "\"minimumMovements\""},
        {"solution", "null", "\"solution\" is not a list"},
        {"solution", R"([{"origin":1,"destination":4}])", "two poles from 1 to 3"},
        {"solution", R"([{"origin":0,"destination":1}])", "two poles from 1 to 3"},
    };
    for (const auto& each : cases) {
        // Decoded afresh for each case because set() changes the record; otherwise one case's
        // fault would still be there in the next. Every other key stays valid, so the reason must
        // come from the key replaced.
        const Value record = *json::decode(kLevelText);
        record.set(each.key, *json::decode(each.value));
        const LevelResult result = parseLevel(record);
        EXPECT_FALSE(result.level) << each.value;
        EXPECT_THAT(result.error, testing::HasSubstr(each.reason));
    }
    EXPECT_THAT(parseLevel(false).error, testing::HasSubstr("not a JSON object"));
}

}  // namespace
}  // namespace kw::game
