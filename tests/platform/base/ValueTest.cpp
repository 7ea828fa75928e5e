/*
 * Pins down how Value reads, writes, measures and compares. A read that finds nothing gives
 * Nothing or nullopt, while a write without a table or a usable key throws. Values share the table
 * they hold, so even a const Value can be written through.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Error.h"
#include "platform/base/Value.h"

namespace kw {
namespace {

TEST(Value, ReadingNeverFailsAndNeverConverts) {
    const Value record = Value::record({{"count", "3"}, {"zero", 0}, {"off", false}});
    record.set(1, "first");
    // Reading from Nothing gives Nothing again, so a chain of reads needs no checks on the way.
    EXPECT_TRUE(record["missing"]["deeper"][1].isNothing());
    EXPECT_TRUE(record[NAN].isNothing());
    EXPECT_TRUE(record["1"].isNothing());
    EXPECT_EQ(record["count"].number(), std::nullopt);
    EXPECT_TRUE(record["zero"].isSet());
    EXPECT_FALSE(record["off"].isSet());
    EXPECT_TRUE(Value(std::shared_ptr<Table>()).isNothing());
    for (const double number : {1.5, 3e9, -3e9, double{NAN}, double{INFINITY}}) {
        EXPECT_EQ(Value(number).integer(), std::nullopt) << number;
    }
}

TEST(Value, WritingNeedsATableAndAKey) {
    EXPECT_THROW(Value(3).set("key", 1), Error);
    EXPECT_THROW(Value().append(1), Error);
    EXPECT_THROW(Value::record().set({}, 1), Error);
    EXPECT_THROW(Value::record().set(NAN, 1), Error);
}

TEST(Value, LengthEndsAtTheFirstGap) {
    const Value list = Value::list({"a", {}, "c", "d"});
    list.set(2.5, "between");
    list.set(6, "beyond");
    list.set("name", "text key");
    // Slot 2 is empty, so 3, 4 and 6 don't count; append then fills slot 2 and the length becomes
    // 4.
    EXPECT_EQ(list.length(), 1);
    list.append("b");
    EXPECT_EQ(list.items(), (std::vector<Value>{"a", "b", "c", "d"}));
    list.set(3, {});
    EXPECT_EQ(list.length(), 2);

    std::vector<Value> keys;
    for (const auto& entry : list.entries()) {
        keys.push_back(entry.first);
    }
    EXPECT_EQ(keys, (std::vector<Value>{1, 2, 2.5, 4, 6, "name"}));
}

TEST(Value, DeepEqualComparesDataAndSurvivesCycles) {
    const Value a = Value::record({{"list", Value::list({1, 2})}});
    const Value b = Value::record({{"list", Value::list({1, 2})}});
    a.set("self", a);
    b.set("self", b);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(deepEqual(a, b));
    b["list"].append(3);
    EXPECT_FALSE(deepEqual(a, b));
    EXPECT_FALSE(deepEqual(b, a));
    // Breaks the cycles, since a table that holds itself would never be freed.
    a.set("self", {});
    b.set("self", {});
}

}  // namespace
}  // namespace kw
