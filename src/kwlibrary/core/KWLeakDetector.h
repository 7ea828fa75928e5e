#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "kwlibrary/core/KWTimer.h"

namespace kw {

struct LeakDetectorConfig {
    double delay = 500;  ///< Milliseconds between reports.
    /// Told of each tracked object. Empty: its address goes to the console.
    std::function<void(const Object&)> print;
};

/// Reports at intervals which tracked objects still take up memory. A node that was removed but is
/// held somewhere is listed: that is the leak to look for.
class KWLeakDetector : public TimerControls {
public:
    /// Does nothing when already started.
    void start(LeakDetectorConfig config = {});
    void stop();
    bool isStarted() const { return isStarted_; }

    void track(const Ref<const Object>& object);
    void untrack(const Object& object);
    void untrackAll() { tracker_.clear(); }

private:
    void report(const LeakDetectorConfig& config);

    std::vector<std::weak_ptr<const Object>> tracker_;
    bool isStarted_ = false;
};

}  // namespace kw
