#pragma once

#include <memory>
#include <utility>

#include "platform/base/Object.h"
#include "platform/base/Value.h"

namespace kw {

namespace detail {

template <class T>
struct PayloadTable : Table {
    explicit PayloadTable(Ref<T> carried) : object(std::move(carried)) {}

    Ref<T> object;
};

}  // namespace detail

/// A value that carries a typed object through a notification; nothing for null.
template <class T>
Value toPayload(Ref<T> object) {
    if (!object) return {};
    return {std::make_shared<detail::PayloadTable<T>>(std::move(object))};
}

/// The object that `toPayload` was given, or null when the value carries no `T`.
template <class T>
Ref<T> fromPayload(const Value& payload) {
    const auto carrier = std::dynamic_pointer_cast<detail::PayloadTable<T>>(payload.table());
    return carrier ? carrier->object : nullptr;
}

}  // namespace kw
