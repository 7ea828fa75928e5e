/*
 * Walks, measures and copies tables through their public interface, so that the kind of table does
 * not matter. The stepping functions sort the keys afresh, because a lazy table changes its key
 * order as reads evaluate it. Something that is not a table walks as an empty one.
 */
#include "kwlibrary/core/KWNonStandardTableUtil.h"

#include <algorithm>

#include "kwlibrary/core/KWTable.h"

namespace kw::KWNonStandardTableUtil {

namespace {

/// In an order that does not change when reading a lazy table evaluates it.
std::vector<Value> sortedKeys(const Value& t) {
    auto keys = t.isTable() ? t.table()->keys() : std::vector<Value>();
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace

std::optional<std::pair<Value, Value>> generalNext(const Value& t, const Value& key) {
    const auto keys = sortedKeys(t);
    // Searches for the first greater key, so the given key need not be present: with keys 1, 3 and
    // 5, both 3 and 4 lead to 5.
    const auto next = std::upper_bound(keys.begin(), keys.end(), key);
    if (next == keys.end()) return std::nullopt;
    return std::pair(*next, t[*next]);
}

std::vector<std::pair<Value, Value>> generalPairs(const Value& t) {
    return t.entries();
}

std::vector<Value> generalIpairs(const Value& t) {
    const auto keys = sortedKeys(t);
    std::vector<Value> values;
    // Tests for the key and not the value. Keys 1, 2 and 4 give two values.
    for (int i = 1; std::binary_search(keys.begin(), keys.end(), Value(i)); ++i) {
        values.push_back(t[i]);
    }
    return values;
}

int generalLen(const Value& t) {
    return t.length();
}

Value generalTableCopy(const Value& t) {
    return table::copy(t);
}

}  // namespace kw::KWNonStandardTableUtil
