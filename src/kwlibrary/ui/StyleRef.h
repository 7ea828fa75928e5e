#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/base/Object.h"
#include "platform/base/Value.h"

namespace kw {

struct StyleSheet;

/// Names a style: the record itself, a function that builds it afresh for each use, or its id in
/// a style sheet. The number 1 and the text "1" are different ids.
template <class Style>
class StyleRef {
public:
    /// Names nothing, which most factories take for style 1.
    StyleRef() = default;
    StyleRef(int id) : id_(id) {}
    StyleRef(const char* id) : id_(id) {}
    StyleRef(std::string id) : id_(std::move(id)) {}
    StyleRef(const Style& style)
        : source_([record = std::make_shared<const Style>(style)] { return record; }) {}
    template <class Builder>
    requires std::is_invocable_v<const Builder&> StyleRef(Builder build)
        : source_([build] { return std::make_shared<const Style>(build()); }) {}

    explicit operator bool() const { return source_ || !id_.isNothing(); }

    /// The record, built now if need be; null for an id.
    Ref<const Style> record() const { return source_ ? source_() : nullptr; }
    const Value& id() const { return id_; }

private:
    std::function<Ref<const Style>()> source_;
    Value id_;
};

/// The sheet that ids are looked up in: the default one, a module path, or the sheet itself.
using StyleSheetRef = std::variant<std::monostate, std::string, Ref<const StyleSheet>>;

}  // namespace kw
