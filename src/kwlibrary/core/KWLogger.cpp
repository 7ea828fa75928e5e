/*
 * Prints labelled values to the console and keeps a copy of the plain ones in a file. logValues()
 * drops everything unless debugging is on, turns the level into a label and hands over to
 * customPrint(), which can also be called directly and does not look at that setting.
 */
#include "kwlibrary/core/KWLogger.h"

#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/PrintTable.h"
#include "platform/base/Console.h"
#include "platform/storage/Files.h"

namespace kw {

namespace {

constexpr std::string_view kLogFile = "log.txt";

constexpr std::pair<std::string_view, std::string_view> kLabels[] = {
    {kLoggerInfo, "INFO"},
    {kLoggerWarning, "WARNING"},
    {kLoggerError, "ERROR"},
    {kLoggerCritical, "CRITICAL"},
};

void printAfter(std::string prefix, const Value& value) {
    if (value.isTable()) {
        for (const std::string& output : dumpTable(value)) {
            // The exchange empties the prefix after its first use, so just the first line of a
            // dumped table carries the label.
            print(std::exchange(prefix, {}), output);
        }
    } else {
        print(prefix, value.toString());
        files().append(kLogFile, Directory::Documents, value.toString() + "\n");
    }
}

}  // namespace

void customPrint(std::string_view label, const std::vector<Value>& values) {
    printLine("");
    for (std::size_t i = 0; i < values.size() && !values[i].isNothing(); ++i) {
        printAfter(format("%s:%d: ", label, i + 1), values[i]);
    }
}

void KWLogger::logValues(const Value& level, const std::vector<Value>& values) {
    if (!configKW().debug) return;
    for (const auto& [name, label] : kLabels) {
        if (level == Value(name)) return customPrint(label, values);
    }
    // The argument was not a level, so it becomes the value to log. The second call matches the
    // first label, so this recurs once at the most.
    logValues(kLoggerInfo, {level});
}

}  // namespace kw
