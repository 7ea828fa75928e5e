#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/native/Alerts.h"
#include "platform/native/ModalView.h"

namespace kw {

class AlertButton;

/// An alert on the screen: its texts, its buttons and the keys that work them.
class AlertView : public ModalView {
public:
    /// `onAnswer` is called at most once, after the view has dismissed itself.
    AlertView(const AlertDef& alert, std::function<void(const AlertEvent&)> onAnswer);

    /// `index` counts from 1.
    Bounds buttonBounds(int index) const;

private:
    void onKey(const KeyEvent& event) override;
    /// Gives the lower edge of what it added.
    double addButtons(Group& content, const std::vector<std::string>& labels, double width,
                      double top);
    void choose(int position);
    void answer(const AlertEvent& event);

    std::function<void(const AlertEvent&)> onAnswer_;
    std::vector<Ref<AlertButton>> buttons_;
    int chosen_ = 0;
    /// A key acts when it is released, and only if it went down on this alert.
    std::string heldKey_;
};

}  // namespace kw
