#pragma once

#include "platform/base/Facilities.h"

namespace kw {

class ModalView;

/// A spinner over the dimmed screen. While it shows, touches and keys reach nothing but alerts.
class ActivityIndicator : public virtual Object {
public:
    /// A switch, not a count: one `false` undoes any number of `true`s.
    void setVisible(bool isVisible);
    bool isVisible() const { return static_cast<bool>(view_); }

private:
    Weak<ModalView> view_;
};

inline ActivityIndicator& activityIndicator() {
    return facility<ActivityIndicator>();
}

}  // namespace kw
