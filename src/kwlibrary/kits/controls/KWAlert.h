#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/core/KWRequire.h"
#include "platform/native/Alerts.h"
#include "platform/storage/Database.h"

namespace kw {

/// Native alerts that show only so often. An alert is known by its title and is registered anew in
/// every run; its counts last in the library's database. A limit of 0 or less is none.
class KWAlert : public Service<KWAlert> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWAlert";

    using Callback = std::function<void(const AlertEvent&)>;

    /// Registering a title again restarts its count for this run.
    void addAlert(const std::string& title, std::string message, std::vector<std::string> buttons,
                  Callback callback = {}, int timesToDisplay = -1, int timesPerSession = 1);
    /// An alert that shows at most once in a run, and waits for the interval before each display,
    /// the first too. Despite its name, `hourInterval` counts minutes.
    void addTimeControledAlert(const std::string& title, std::string message,
                               std::vector<std::string> buttons, Callback callback,
                               int timesToDisplay, int hourInterval);

    /// Shows the alert, if it is registered and every limit allows it.
    void displayAlert(const std::string& title);
    /// Holds until `resetAlert`.
    void dontShowAgain(const std::string& title);
    /// Sets the total count back to 0.
    void resetAlert(const std::string& title);
    /// In seconds since 1970: its last display, reset or opt-out, or else its first registration.
    std::optional<double> getLastTimeDisplayed(const std::string& title);

private:
    struct Record {
        AlertDef alert;
        int timesToDisplay = -1;
        int timesPerSession = 1;
        int displayedThisSession = 0;
        std::optional<int> timeInterval;  ///< In minutes.
    };

    void load() override;
    void add(Record record);
    void storeTimesDisplayed(const std::string& title, double times);
    Value rowOf(const std::string& title);
    /// Prints a warning when the statement fails.
    SqlResult run(std::string_view sql, const std::vector<Value>& parameters = {});

    std::optional<Database> database_;
    std::map<std::string, Record> records_;
};

}  // namespace kw
