#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/KWInteraction/KWInteractionConfig.h"

namespace kw {

/// Callbacks by name, for rules that come as data.
struct InteractionCallbacks {
    std::map<std::string, Criterion::Update> update;
    std::map<std::string, Criterion::Condition> condition;
    std::map<std::string, Criterion::Reset> reset;
    std::map<std::string, InteractionConfig::Hook> afterAction;
};

/// The usual callbacks of a rule. A count that is absent reads as 0, and a flag as false.
namespace KWInteractionCommonActions {

/// All of those below.
InteractionCallbacks byName();

namespace update {

void incremental(const UsageData& usage, std::string_view name, const std::vector<Value>& values);
/// True, unless the first value is exactly false.
void flag(const UsageData& usage, std::string_view name, const std::vector<Value>& values);
/// The first value itself.
void value(const UsageData& usage, std::string_view name, const std::vector<Value>& values);
/// Like `flag`, with one flag for each version code.
void flagVersion(const UsageData& usage, std::string_view name, const std::vector<Value>& values);

}  // namespace update

namespace condition {

/// The count has reached the target.
bool greater(const UsageData& usage, std::string_view name, const Value& target);
bool equals(const UsageData& usage, std::string_view name, const Value& target);
bool multiple(const UsageData& usage, std::string_view name, const Value& target);
/// No time is stored, or at least `target` days have passed since.
bool timeDiffInDays(const UsageData& usage, std::string_view name, const Value& target);
bool flag(const UsageData& usage, std::string_view name, const Value& target);
/// This build is newer than the one noted by `updateVersion`, or else than `target`.
bool versionUpdate(const UsageData& usage, std::string_view name, const Value& target);
/// The latest version that has a flag has it set, and this version's flag equals the target.
bool flagVersion(const UsageData& usage, std::string_view name, const Value& target);
bool flagOnCurrentVersion(const UsageData& usage, std::string_view name, const Value& target);

}  // namespace condition

namespace reset {

void incremental(const UsageData& usage, std::string_view name);
inline constexpr auto flag = incremental;

}  // namespace reset

namespace afterAction {

/// Notes this build's version code.
void updateVersion(KWInteraction& interaction);

}  // namespace afterAction

}  // namespace KWInteractionCommonActions

}  // namespace kw
