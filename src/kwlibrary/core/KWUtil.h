#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Error.h"
#include "platform/base/Geometry.h"
#include "platform/base/Value.h"
#include "platform/scene/Touch.h"
#include "platform/storage/Files.h"

namespace kw {

/// The state behind the helpers below. Loading it seeds the shared generator from the clock.
class KWUtil : public Service<KWUtil> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWUtil";

private:
    friend Value newKeyGroup(const Value& id);
    friend Value newKey(std::string_view key, const Value& group);

    void load() override;

    int groupCount_ = 0;
    std::map<Value, int> keyCounts_;
};

/// The last six digits of the clock's milliseconds, reversed, so that the fastest digit counts
/// most.
int seedFromClock(double wallSeconds);

inline constexpr auto kfEmpty = [](auto&&...) {};
inline constexpr auto kfIdentity = [](auto value) { return value; };

/// A function that calls `f` with `values` and then with its own arguments.
template <class F, class... Values>
auto bind(F f, Values... values) {
    return std::bind_front(std::move(f), std::move(values)...);
}

/// Calls `f`. An error goes no further than the unhandled-error event, and gives an absent result,
/// or false where `f` returns nothing.
template <class F, class... Args>
auto safeCall(F&& f, Args&&... args) {
    const auto call = [&] { return std::invoke(f, std::forward<Args>(args)...); };
    if constexpr (std::is_void_v<decltype(call())>) {
        return guarded(call);
    } else {
        std::optional<decltype(call())> result;
        guarded([&] { result = call(); });
        return result;
    }
}

/// The plain text form, but a text in double quotes, so that "5" and 5 can be told apart.
std::string injectiveToString(const Value& argument);

/// The pieces between separators, without an empty first or last one. The separator is literal;
/// a percent sign in it stands for the character that follows.
std::vector<std::string> split(std::string_view text, std::string_view separator);
inline constexpr auto stringSplit = split;

// Enumeration keys that can be stored as data: their own names in a debug build, and otherwise
// small numbers that are unique within their group. Compare them only with each other.
Value newKeyGroup(const Value& id = {});
Value newKey(std::string_view key, const Value& group = {});

bool doesFileExist(std::string_view fname, Directory path = Directory::Resource);

enum class CopyResult { NoSource = -1, Failed = 0, AlreadyThere = 1, Copied = 2 };

/// Copies byte for byte. A failure prints a line and leaves the destination as it was.
CopyResult copyFile(std::string_view srcName, Directory srcPath, std::string_view dstName,
                    Directory dstPath, bool overwrite = false);

constexpr Vec2 anchorForReferencePoint(ReferencePoint point) {
    return anchorOf(point);
}
inline constexpr auto convertReferencePointConstantsToAnchor = anchorForReferencePoint;
/// Does nothing: a node's anchor is set with `setAnchor`.
inline void convertReferenceToAnchor(Node&, ReferencePoint) {}

/// The smallest value, but never more than 10000.
double minElement(const std::vector<double>& values);

/// Whether `object` is a node that is in a group.
bool isDisplayObject(const Object* object);

/// Seconds since 1970 for a text such as "2026-06-15T12:30:00.5+01:00". The fields are read as
/// local time, and a signed offset is added to them. Absent for a text of another form.
std::optional<double> makeTimeStamp(std::string_view dateString);

/// Copies of the shapes, each with `filter` as its collision filter.
template <class Filter, class Shape>
std::vector<Shape> setCollisionFilterForShapes(const Filter& filter, std::vector<Shape> shapes) {
    for (Shape& shape : shapes) {
        shape.filter = filter;
    }
    return shapes;
}

/// A control that is made of several buttons.
class MultiStateButton {
public:
    virtual ~MultiStateButton() = default;
    virtual std::vector<Ref<Node>> stateButtons() const = 0;
};

/// Releases a button, or each one of a `MultiStateButton`, as if the finger had slid far below it.
/// Deprecated in favour of the button's own `loseFocus`.
void depressButton(Node& button, TouchPhase phase = TouchPhase::Moved);

}  // namespace kw
