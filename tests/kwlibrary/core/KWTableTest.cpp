/*
 * Exercises the table helpers, the proxy, lazy and weak tables, and the object pools. Most cases
 * build small tables from JSON, apply an operation and compare the encoded result. Comparing two
 * tables with == asks whether they are the same table, while deepEqual compares contents, and many
 * checks rest on that difference. The general functions walk proxies and lazy tables by their own
 * rules, so they show what such a table presents to a reader.
 */
#include "kwlibrary/core/KWCache.h"
#include "kwlibrary/core/KWLazyTable.h"
#include "kwlibrary/core/KWNonStandardTableUtil.h"
#include "kwlibrary/core/KWTable.h"
#include "kwlibrary/core/KWTableProxy.h"
#include "platform/base/Json.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw {
namespace {

using namespace KWNonStandardTableUtil;
using ::testing::ElementsAre;
using KWTableTest = test::LibraryTest;

Value parse(std::string_view text) {
    return json::decode(text).value();
}

TEST_F(KWTableTest, DefaultsFillOnlyGapsAndAreShared) {
    const Value defaults = parse(R"({"a":true,"size":{"w":1},"deep":{"x":1,"y":2},"style":{}})");
    const Value main = parse(R"({"a":false,"size":10,"deep":{"x":5}})");

    // A stored false is not a gap, and the number 10 is not replaced by the table {"w":1}. Where
    // both sides hold a table the filling goes deeper, which adds y and keeps x at 5.
    table::insertDefaultKeys(main, defaults);
    EXPECT_EQ(json::encode(main), R"({"a":false,"deep":{"x":5,"y":2},"size":10,"style":{}})");
    // The missing table is inserted itself and not as a copy, so a change to one side would show
    // in the other.
    EXPECT_EQ(main["style"], defaults["style"]);

    main["deep"].set("own", 3);
    // Unlike the filling of defaults, merging overwrites: x goes from 5 back to 1, while "own",
    // unknown to the defaults, survives.
    table::merge(main, defaults);
    EXPECT_EQ(json::encode(main["deep"]), R"({"own":3,"x":1,"y":2})");
    EXPECT_TRUE(table::compare(main, defaults));
    // The comparison runs one way: all the defaults are found in main, but "own" is not found in
    // the defaults.
    EXPECT_FALSE(table::compare(defaults, main));
}

TEST_F(KWTableTest, CopiesDifferInWhatTheyShare) {
    const Value inner = Value::list({1});
    const Value source = Value::record({{"a", inner}, {"b", inner}});

    const Value deep = table::copy(source);
    EXPECT_TRUE(deepEqual(deep, source));
    // A table referred to twice becomes two tables in the deep copy, so sharing inside the source
    // is lost.
    EXPECT_NE(deep["a"], deep["b"]);
    EXPECT_EQ(table::shallowcopy(source)["a"], inner);
    EXPECT_NE(table::shallowcopy(source), source);
}

TEST_F(KWTableTest, ListsJoinShuffleAndSort) {
    const Value list = parse("[1,2]");
    // The union changes its first list and skips both the 2 it has and the repeated 3. The later
    // join builds a new list, so this one stays [1,2,3].
    table::unionArray(list, parse("[2,3,3]"));
    const Value joined = table::concatArrayCopy(list, parse("[9,3,8,7,6,5]"));
    EXPECT_EQ(json::encode(list), "[1,2,3]");
    EXPECT_EQ(table::instances(joined, 3), 2);
    // Positions count from one: in [1,2,3,9,...] the 9 is the fourth.
    EXPECT_EQ(table::search(joined, 9), Value(4));

    table::shuffle(joined);
    EXPECT_NE(json::encode(joined), "[1,2,3,9,3,8,7,6,5]");
    table::quicksort(joined);
    EXPECT_EQ(json::encode(joined), "[1,2,3,3,5,6,7,8,9]");
    EXPECT_THROW(table::shuffle(Value()), Error);
}

TEST_F(KWTableTest, WeakTablesForgetWhatNobodyHolds) {
    const Value byKey = table::newWeakDictionary();
    const Value byValue = table::newWeakTable();
    Value held = Value::record();
    byKey.set(held, true);
    byValue.append(held);
    byValue.set("plain", 1);
    EXPECT_EQ(byKey[held], Value(true));
    EXPECT_EQ(byValue.length(), 1);

    // This was the last reference to the record, so both entries vanish. The number 1 is not an
    // object that can be released and stays.
    held = {};
    EXPECT_TRUE(byKey.entries().empty());
    EXPECT_EQ(json::encode(byValue), R"({"plain":1})");
}

TEST_F(KWTableTest, ReadOnlyViewProtectsEveryDepth) {
    config.configKW.debug = true;
    relaunch();
    const Value data = parse(R"({"a":{"b":1}})");
    const Value view = KWTableProxy::newReadOnly(data);

    view.set("a", 2);
    view["a"].set("b", 2);
    EXPECT_EQ(json::encode(generalTableCopy(view)), R"({"a":{"b":1}})");
    EXPECT_EQ(host.timesPrinted("trying to modify a read-only table at key\tb\t."), 1);
}

TEST_F(KWTableTest, ProxyWalksItsTargetsKeysThroughItsHandler) {
    // The handler sees only the key and answers with it, so the target's 7, 8 and 9 do not appear.
    // The target still sets the extent: key 2 gives nothing, yet the walk goes on to 3.
    const auto read = [](const Value& key) { return key == Value(2) ? Value() : key; };
    const Value proxy = KWTableProxy::newProxy(parse("[7,8,9]"), {.read = read});

    EXPECT_THAT(generalIpairs(proxy), ElementsAre(Value(1), Value(), Value(3)));
    EXPECT_EQ(generalNext(proxy, 2)->second, Value(3));
    EXPECT_FALSE(generalNext(proxy, 3));
}

TEST_F(KWTableTest, LazyTableEvaluatesOnceAndRetriesAfterAnError) {
    int calls = 0;
    const Value lazy = KWLazyTable::newLazyTable();
    // The first read throws and leaves the thunk in place. The second gets another thunk, which is
    // resolved in turn to "ready" and kept, so the count stays at 2.
    lazy.set(1, KWLazyTable::thunk([&calls] {
                 check(++calls > 1, "not yet");
                 return KWLazyTable::thunk([] { return Value("ready"); });
             }));
    lazy.set(3, "third");
    EXPECT_EQ(generalLen(lazy), 3);
    EXPECT_EQ(calls, 0);

    EXPECT_THROW(lazy[1], Error);
    // The walk stops at the gap at 2 and does not reach "third", although the length is 3.
    EXPECT_THAT(generalIpairs(lazy), ElementsAre(Value("ready")));
    EXPECT_EQ(lazy[1], Value("ready"));
    EXPECT_EQ(calls, 2);

    lazy.set(3, {});
    EXPECT_EQ(generalLen(lazy), 1);
}

TEST(KWCacheTest, PoolsAreBoundedOldestFirstAndHoldNothingTwice) {
    const auto a = make<int>(1), b = make<int>(2), c = make<int>(3);
    KWCaches<int> caches;
    caches.addCacheForId("small", 2);

    // Adding a again succeeds without taking a place, so a and b fill the pool of two and c is
    // refused.
    for (const auto& object : {a, b, a}) {
        EXPECT_TRUE(caches.addObjectToCacheId("small", object));
    }
    EXPECT_FALSE(caches.addObjectToCacheId("small", c));
    EXPECT_TRUE(caches.addObjectToCacheId("other", c));
    EXPECT_EQ(caches.getObjectFromCacheId("small"), a);

    std::vector<int> cleaned;
    caches.cleanupAllCaches([&cleaned](const Ref<int>& object) { cleaned.push_back(*object); });
    // The object a was handed out and left its pool, so b in "small" and c in "other" remain for
    // the cleanup.
    EXPECT_THAT(cleaned, ::testing::UnorderedElementsAre(2, 3));
    EXPECT_EQ(caches.getObjectFromCacheId("small"), nullptr);
}

}  // namespace
}  // namespace kw
