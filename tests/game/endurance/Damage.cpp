/*
 * Turns one text into a list of damaged ones, first the fixed cases and then the random ones. All
 * random choices come from the caller's generator, so the same seed and text give the same list.
 */
#include "Damage.h"

#include <array>
#include <string_view>

#include "platform/base/Json.h"

namespace kw::test {

namespace {

constexpr int kVeryDeep = 100'000;

constexpr std::array kStrangeValues = {
    "null",       "true",        "false",      "0",       "-1",        "1",
    "2",          "0.5",         "65",         "1e308",   "-1e308",    "1e-300",
    "2147483647", "-2147483648", "4294967296", R"("")",   R"("many")", R"("%s%n%d")",
    R"("../..")", R"("\u0000")", "{}",         "[1,[2]]", "[null,7]",  R"({"1":{"a":"b"}})"};

template <class Items>
auto pick(const Items& items, Random& random) {
    // The upper bound is included, hence the -1. The list must not be empty.
    return items[random.between(0, static_cast<int>(items.size()) - 1)];
}

std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

std::string withBytesChanged(std::string text, Random& random) {
    constexpr std::string_view kTelling = "0123456789-e.\"{}[],:<>&";
    // An empty text is left as it is, since it has no byte to change.
    for (int count = random.between(1, 3); count > 0 && !text.empty(); --count) {
        text[random.between(0, static_cast<int>(text.size()) - 1)] =
            random.unit() < 0.7 ? pick(kTelling, random)
                                : static_cast<char>(random.between(0, 255));
    }
    return text;
}

/// Walks down from the root by random keys, so that a long list draws no more harm than a flag.
void replaceSomeValue(Value table, Random& random) {
    // The table is passed by value but still refers to the caller's entries, so set() changes the
    // document that withValuesReplaced() encodes.
    while (!table.entries().empty()) {
        const auto [key, value] = pick(table.entries(), random);
        // A value without entries is always replaced, and one with entries a quarter of the time;
        // otherwise the walk goes a level deeper.
        if (value.entries().empty() || random.unit() < 0.25) {
            return table.set(key, json::decode(pick(kStrangeValues, random)).value());
        }
        table = value;
    }
}

std::string withValuesReplaced(const Value& document, Random& random) {
    const int most = static_cast<int>(document.entries().size()) + 1;
    for (int count = random.between(1, most); count > 0; --count) {
        replaceSomeValue(document, random);
    }
    return json::encode(document);
}

}  // namespace

std::vector<std::string> damagedCopies(const std::string& text, int mutations, Random& random) {
    std::vector<std::string> copies = {"",
                                       text.substr(0, text.size() / 2),
                                       "7",
                                       R"([1,"two"])",
                                       nested(kVeryDeep),
                                       R"({"deep":)" + nested(json::kMaxDepth - 1) + "}"};
    for (int count = 0; count < mutations; ++count) {
        // Decoded again for each copy, because replacing values changes the document.
        const auto document = json::decode(text);
        // Of ten mutations of a JSON text, numbers 0, 4 and 8 change bytes and the other seven
        // replace values.
        copies.push_back(document && count % 4 != 0 ? withValuesReplaced(*document, random)
                                                    : withBytesChanged(text, random));
    }
    return copies;
}

}  // namespace kw::test
