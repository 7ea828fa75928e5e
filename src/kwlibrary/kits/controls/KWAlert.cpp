#include "kwlibrary/kits/controls/KWAlert.h"

#include <cmath>

#include "kwlibrary/core/KWDB.h"
#include "platform/base/Console.h"
#include "platform/time/Calendar.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

constexpr double kNeverAgain = -1;

double now() {
    return std::floor(eventLoop().wallTime());
}

double minutesFromNow(int minutes) {
    LocalDate date = toLocalDate(now());
    date.minute += minutes;
    return toWallSeconds(date);
}

bool isUsedUp(double count, int limit) {
    return limit > 0 && count >= limit;
}

}  // namespace

void KWAlert::load() {
    database_.emplace(KWDB::shared().fileName);
    run("CREATE TABLE IF NOT EXISTS alerts (title TEXT PRIMARY KEY, timesDisplayed INT, "
        "dontShowBefore INT, lastDisplayed INT)");
}

void KWAlert::addAlert(const std::string& title, std::string message,
                       std::vector<std::string> buttons, Callback callback, int timesToDisplay,
                       int timesPerSession) {
    add({.alert = {title, std::move(message), std::move(buttons), std::move(callback)},
         .timesToDisplay = timesToDisplay,
         .timesPerSession = timesPerSession});
}

void KWAlert::addTimeControledAlert(const std::string& title, std::string message,
                                    std::vector<std::string> buttons, Callback callback,
                                    int timesToDisplay, int hourInterval) {
    add({.alert = {title, std::move(message), std::move(buttons), std::move(callback)},
         .timesToDisplay = timesToDisplay,
         .timeInterval = hourInterval});
}

void KWAlert::add(Record record) {
    const std::string title = record.alert.title;
    const double first = record.timeInterval ? minutesFromNow(*record.timeInterval) : now();
    run("INSERT OR IGNORE INTO alerts (title, timesDisplayed, dontShowBefore, lastDisplayed) "
        "VALUES (?, 0, ?, ?)",
        {title, first, now()});
    records_[title] = std::move(record);
}

void KWAlert::displayAlert(const std::string& title) {
    const auto found = records_.find(title);
    if (found == records_.end()) return;
    Record& record = found->second;

    const Value row = rowOf(title);
    const auto dontShowBefore = row["dontShowBefore"].number();
    const auto times = row["timesDisplayed"].number();
    if (!dontShowBefore || !times || now() < *dontShowBefore) return;
    if (isUsedUp(record.displayedThisSession, record.timesPerSession)) return;
    if (isUsedUp(*times, record.timesToDisplay) || *times < 0) return;

    if (record.timeInterval) {
        run("UPDATE alerts SET dontShowBefore = ? WHERE title = ?",
            {minutesFromNow(*record.timeInterval), title});
    }
    ++record.displayedThisSession;
    storeTimesDisplayed(title, *times + 1);
    alerts().show(record.alert);
}

void KWAlert::dontShowAgain(const std::string& title) {
    storeTimesDisplayed(title, kNeverAgain);
}

void KWAlert::resetAlert(const std::string& title) {
    storeTimesDisplayed(title, 0);
}

std::optional<double> KWAlert::getLastTimeDisplayed(const std::string& title) {
    return rowOf(title)["lastDisplayed"].number();
}

void KWAlert::storeTimesDisplayed(const std::string& title, double times) {
    run("UPDATE alerts SET timesDisplayed = ?, lastDisplayed = ? WHERE title = ?",
        {times, now(), title});
}

Value KWAlert::rowOf(const std::string& title) {
    return run("SELECT * FROM alerts WHERE title = ?", {title}).firstRow();
}

SqlResult KWAlert::run(std::string_view sql, const std::vector<Value>& parameters) {
    SqlResult result = database_->execute(sql, parameters);
    if (result.error) print("WARNING : KWAlert : ", *result.error);
    return result;
}

}  // namespace kw
