#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/base/Value.h"

/// Walks, measures and copies plain tables, proxies and lazy tables alike.
namespace kw::KWNonStandardTableUtil {

/// The entry that follows `key`, or with nothing the first. Absent at the end.
std::optional<std::pair<Value, Value>> generalNext(const Value& t, const Value& key = {});
std::vector<std::pair<Value, Value>> generalPairs(const Value& t);
/// The values from position 1 up to the first position that the table has no key for. A proxy has
/// its target's keys, so its walk goes on where its handler answers nothing.
std::vector<Value> generalIpairs(const Value& t);
int generalLen(const Value& t);

/// A plain, deep copy of what a walk of `t` gives.
Value generalTableCopy(const Value& t);
inline Value generalCopy(const Value& t) {
    return generalTableCopy(t);
}

}  // namespace kw::KWNonStandardTableUtil
