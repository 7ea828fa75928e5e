/*
 * Checks that JSON text and Value trees convert into each other without loss, and that bad text is
 * refused instead of half read. Decoding reports failure by an empty result, whereas encoding
 * replaces what JSON cannot hold and throws only for a table inside itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Error.h"
#include "platform/base/Json.h"

namespace kw {
namespace {

std::string nestedArrays(int depth) {
    return std::string(depth, '[') + "1" + std::string(depth, ']');
}

TEST(Json, DocumentsSurviveARoundTrip) {
    // The result is compared as text, so each sample must already be in the exact form that
    // encode() writes.
    for (const std::string& text : std::vector<std::string>{
             R"({"a":[1,null,{"1":false}],"b":{},"c":"é\n\"\\\u0000"})",
             "[242762615145,-3,0.30000000000000004,1e-07,100000000000000000000]", "null", "\"\"",
             nestedArrays(json::kMaxDepth)}) {
        const auto value = json::decode(text);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(json::encode(*value), text);
    }
}

TEST(Json, RefusesWhatIsNotJson) {
    // The explicit length of 4 keeps the zero byte and the x after it in the text. The million
    // brackets must be refused without exhausting the stack.
    for (const std::string& text : std::vector<std::string>{
             "", "{", "[1,]", "{} x", std::string("{}\0x", 4), "\"\xff\"", R"("\ud800")", "1e999",
             nestedArrays(json::kMaxDepth + 1), nestedArrays(1'000'000)}) {
        EXPECT_FALSE(json::decode(text).has_value()) << text.substr(0, 20);
    }
}

TEST(Json, WritesReadableDocumentsFromAwkwardValues) {
    EXPECT_EQ(json::encode(Value::list({NAN, INFINITY, "a\xff"})), "[null,null,\"a\uFFFD\"]");

    const Value sparse = Value::list({"a"});
    // A list with a hole becomes an object with its indices, counted from 1, as keys, rather than
    // an array filled up with nulls.
    sparse.set(1'000'000, "b");
    EXPECT_EQ(json::encode(sparse), R"({"1":"a","1000000":"b"})");

    const Value mixed = Value::record({{"k", Value::list({1, 2})}});
    mixed.set(1, true);
    EXPECT_EQ(json::encode(mixed, json::Layout::Indented),
              "{\n  \"1\": true,\n  \"k\": [\n    1,\n    2\n  ]\n}");
}

TEST(Json, ATableMayAppearTwiceButNotInsideItself) {
    const Value table = Value::list({1});
    EXPECT_EQ(json::encode(Value::list({table, table})), "[[1],[1]]");
    table.append(table);
    EXPECT_THROW(json::encode(table), Error);
    // Clears the second place, where append() put the table, so that the cycle does not outlast
    // the test.
    table.set(2, {});
}

}  // namespace
}  // namespace kw
