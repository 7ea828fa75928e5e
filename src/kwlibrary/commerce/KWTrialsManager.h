#pragma once

#include <string>
#include <utility>

namespace kw {

struct TrialsManagerParams {
    /// The settings key under which the time of the last update is kept.
    std::string key = "kTrialsManagerDefaultKey";
    /// The credit that the manager moves. Required by whatever reads or changes the balance.
    std::string trialsCredit;
    /// The change for each whole period; a negative one drains.
    double trialsForUpdate = 1;
    double maxTrials = 50;
    double minTrials = 0;
    /// The length of a period, in seconds.
    double updateTime = 10;
};

/// Refills or drains a credit as wall-clock time passes, also while the app is closed. It acts only
/// when asked. All times are in seconds.
class KWTrialsManager {
public:
    struct NegativeTime {
        bool isNegative = false;  ///< The clock stands before the last update.
        double difference = 0;    ///< How far it is from the last update, either way.
    };

    explicit KWTrialsManager(TrialsManagerParams initial = {}) : params(std::move(initial)) {}

    /// Starts the first period now, unless one was started before. Call it before anything else.
    void init();
    /// Applies the whole periods that have passed and starts a new one, dropping the remainder.
    /// While the credit is at its bound, every check starts the period afresh.
    void check(bool dontSave = false);
    /// Applies `times` periods, within the bounds.
    void update(double times = 1, bool dontSave = false);
    /// Starts a period now, without applying those that have passed.
    void startPeriod(bool dontSave);

    /// Negative when a period is overdue.
    double timeToUpdate() const;
    double getLastUpdateTime() const;
    /// With `shouldFix`, a clock that was set back starts the period afresh.
    NegativeTime checkForNegativeTime(bool shouldFix = false);

    double getCurrentTrials() const;
    /// Ignores the bounds, and gives the new balance.
    double addCurrentTrials(double amount);
    double getMaxTrials() const { return params.maxTrials; }
    bool isMaxed() const { return getCurrentTrials() >= params.maxTrials; }
    bool isMin() const { return getCurrentTrials() <= params.minTrials; }

    /// An estimate in proportion to the step; infinity when the balance moves the other way.
    double timeToTrials(double trials) const;
    double timeToMinTrials() const { return timeToTrials(params.minTrials); }
    double timeToMaxTrials() const { return timeToTrials(params.maxTrials); }
    double timeToFullTrials() const { return timeToMaxTrials(); }

    double getTrialsForUpdate() const { return params.trialsForUpdate; }
    void setTrialsForUpdate(double number) { params.trialsForUpdate = number; }
    double getUpdateTime() const { return params.updateTime; }
    void setUpdateTime(double number) { params.updateTime = number; }

    TrialsManagerParams params;

private:
    const std::string& credit() const;
};

}  // namespace kw
