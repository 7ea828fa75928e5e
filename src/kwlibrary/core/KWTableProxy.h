#pragma once

#include <functional>

#include "platform/base/Value.h"

/// Tables that stand for another: they have its keys and its length, and read through a handler.
namespace kw::KWTableProxy {

struct Handlers {
    /// Without one, every key that was not written to the proxy reads as nothing.
    std::function<Value(const Value& key)> read;
    /// Without one, a write is kept in the proxy and never reaches the target.
    std::function<void(const Value& key, const Value& value)> write;
};

Value newProxy(Value target, Handlers handlers = {});

/// A view through which nothing can be changed: nested tables come out as views too.
Value newReadOnly(const Value& target);

/// The write handler that changes nothing, and says so in debug builds.
void readOnlyNewIndex(const Value& key, const Value& value);

}  // namespace kw::KWTableProxy
