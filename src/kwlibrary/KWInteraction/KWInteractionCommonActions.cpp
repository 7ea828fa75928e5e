#include "kwlibrary/KWInteraction/KWInteractionCommonActions.h"

#include <charconv>
#include <cmath>

#include "kwlibrary/KWInteraction/KWInteraction.h"
#include "kwlibrary/core/KWBuildSettingsInfo.h"
#include "platform/time/EventLoop.h"

namespace kw::KWInteractionCommonActions {

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr std::string_view kVersionKey = "version";

int currentVersion() {
    return KWBuildSettingsInfo::shared().versionCode;
}

/// A version's key in a map of flags. It is text, as it will be when it has been through the file.
std::string versionKey(int versionCode) {
    return std::to_string(versionCode);
}

/// The flag of the greatest version code; false in an empty map.
bool latestFlag(const Value& flags) {
    std::optional<int> latest;
    for (const auto& entry : flags.entries()) {
        const std::string key = entry.first.toString();
        int code = 0;
        if (std::from_chars(key.data(), key.data() + key.size(), code).ec != std::errc()) continue;
        if (!latest || code > *latest) latest = code;
    }
    return latest && flags[versionKey(*latest)].isSet();
}

double count(const UsageData& usage, std::string_view name) {
    return usage.data[name].number().value_or(0);
}

/// A target that is no number is NaN, for which no comparison holds.
double toNumber(const Value& target) {
    return target.number().value_or(NAN);
}

Value first(const std::vector<Value>& values) {
    return values.empty() ? Value() : values.front();
}

bool toFlag(const std::vector<Value>& values) {
    return first(values) != Value(false);
}

}  // namespace

InteractionCallbacks byName() {
    return {.update = {{"incremental", update::incremental},
                       {"flag", update::flag},
                       {"value", update::value},
                       {"flagVersion", update::flagVersion}},
            .condition = {{"greater", condition::greater},
                          {"equals", condition::equals},
                          {"multiple", condition::multiple},
                          {"timeDiffInDays", condition::timeDiffInDays},
                          {"flag", condition::flag},
                          {"versionUpdate", condition::versionUpdate},
                          {"flagVersion", condition::flagVersion},
                          {"flagOnCurrentVersion", condition::flagOnCurrentVersion}},
            .reset = {{"incremental", reset::incremental}, {"flag", reset::flag}},
            .afterAction = {{"updateVersion", afterAction::updateVersion}}};
}

void update::incremental(const UsageData& usage, std::string_view name, const std::vector<Value>&) {
    usage.data.set(name, count(usage, name) + 1);
}

void update::flag(const UsageData& usage, std::string_view name, const std::vector<Value>& values) {
    usage.data.set(name, toFlag(values));
}

void update::value(const UsageData& usage, std::string_view name,
                   const std::vector<Value>& values) {
    usage.data.set(name, first(values));
}

void update::flagVersion(const UsageData& usage, std::string_view name,
                         const std::vector<Value>& values) {
    if (!usage.data[name].isTable()) usage.data.set(name, Value::record());
    usage.data[name].set(versionKey(currentVersion()), toFlag(values));
}

bool condition::greater(const UsageData& usage, std::string_view name, const Value& target) {
    return toNumber(target) <= count(usage, name);
}

bool condition::equals(const UsageData& usage, std::string_view name, const Value& target) {
    const Value value = usage.data[name];
    return (value.isSet() ? value : Value(0)) == target;
}

bool condition::multiple(const UsageData& usage, std::string_view name, const Value& target) {
    return std::fmod(count(usage, name), toNumber(target)) == 0;
}

bool condition::timeDiffInDays(const UsageData& usage, std::string_view name, const Value& target) {
    const std::optional<double> time = usage.data[name].number();
    return !time || (eventLoop().wallTime() - *time) / kSecondsPerDay >= toNumber(target);
}

bool condition::flag(const UsageData& usage, std::string_view name, const Value& target) {
    return Value(usage.data[name].isSet()) == target;
}

bool condition::versionUpdate(const UsageData& usage, std::string_view, const Value& target) {
    return usage.data[kVersionKey].number().value_or(toNumber(target)) < currentVersion();
}

bool condition::flagVersion(const UsageData& usage, std::string_view name, const Value& target) {
    return latestFlag(usage.data[name]) && flagOnCurrentVersion(usage, name, target);
}

bool condition::flagOnCurrentVersion(const UsageData& usage, std::string_view name,
                                     const Value& target) {
    return Value(usage.data[name][versionKey(currentVersion())].isSet()) == target;
}

void reset::incremental(const UsageData& usage, std::string_view name) {
    usage.data.set(name, {});
}

void afterAction::updateVersion(KWInteraction& interaction) {
    interaction.usageData().data.set(kVersionKey, currentVersion());
}

}  // namespace kw::KWInteractionCommonActions
