/*
 * Pins down how values become text and text becomes numbers. format() and tryFormat() fill the
 * same kind of pattern but differ on failure: the first throws, the second returns nothing.
 * concat() writes values without a pattern, and textToNumber() goes the other way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Error.h"
#include "platform/base/Format.h"

namespace kw {
namespace {

TEST(Format, FillsDirectivesAndConvertsTheirArguments) {
    EXPECT_EQ(format("Level %.2d of %03d", 7, 64), "Level 07 of 064");
    // Fractions are cut towards zero, not rounded, and a text that holds a number will do for one.
    EXPECT_EQ(format("%d %d %i", 2.9, -2.9, "12"), "2 -2 12");
    EXPECT_EQ(format("%d", 242762615145), "242762615145");
    EXPECT_EQ(format("[%5.1f] %g %.0f", 3.14159, 0.5, 3), "[  3.1] 0.5 3");
    EXPECT_EQ(format("%s %s %s [%-4s] %.2s", true, 2.0, 0.25, "ab", "xyz"),
              "true 2 0.25 [ab  ] xy");
    // Arguments left over are ignored, unlike missing ones.
    EXPECT_EQ(format("%02X%x%c 100%%", 10, 255, 65, "spare"), "0AffA 100%");
    EXPECT_EQ(format("%s", "%d \xff"), "%d \xff");
}

TEST(Format, RefusesPatternsThatDoNotFit) {
    // With the single argument 1, "%d %d" fails for want of a second; the others are refused for
    // their directives.
    for (const char* pattern :
         {"%", "%5", "%n", "%p", "%*d", "%1$d", "%ld", "%999d", "%.999f", "%5%", "%d %d"}) {
        EXPECT_EQ(tryFormat(pattern, {1}), std::nullopt) << pattern;
    }
    EXPECT_EQ(tryFormat("%d", {NAN}), std::nullopt);
    EXPECT_EQ(tryFormat("%d", {1e300}), std::nullopt);
    EXPECT_THROW(format("%f", "word"), Error);
}

TEST(Format, WritesNumbersPlainly) {
    // Fractions keep 14 significant digits, which hides the error in 0.1 + 0.2, while whole
    // numbers are written out in full and zero loses its sign.
    EXPECT_EQ(concat(1e15, " ", -0.0, " ", 0.1 + 0.2, " ", 1.0 / 3, " ", false),
              "1000000000000000 0 0.3 0.33333333333333 false");
    EXPECT_EQ(concat(1e20, " ", -INFINITY, " ", -NAN), "100000000000000000000 -inf nan");
}

TEST(Format, ReadsOnlyTextsThatAreOneFiniteNumber) {
    const std::pair<const char*, double> numbers[] = {
        {" 12\n", 12}, {"-.5", -0.5}, {"+3.", 3}, {"1e3", 1000}, {"0x1F", 31}};
    for (const auto& [text, number] : numbers) {
        EXPECT_EQ(textToNumber(text), number) << text;
    }
    for (const char* text :
         {"", " ", "-", "--1", "1 2", "12px", "1,5", "0x", "inf", "nan", "1e999"}) {
        EXPECT_EQ(textToNumber(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace kw
