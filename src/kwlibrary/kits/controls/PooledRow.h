#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/Value.h"
#include "platform/scene/Group.h"

namespace kw {

class PooledRow;

struct PooledRowParams {
    /// Makes a row's content. Absent: the item as a bold white text.
    std::function<Ref<Node>(const Value& item)> callback;
    /// The picture files of the normal and of the pressed or selected background. Their left edge
    /// lies at `offsetX` and their middle at the height of the row's origin.
    std::optional<std::string> defaultImage, over;
    std::optional<double> bgWidth, bgHeight;
    double offsetX = 0;
    /// Of a rectangle behind the backgrounds, which hangs by its top centre from the row's origin.
    std::optional<Color> backgroundColor;
    /// Called on a tap. Answers whether the touch is consumed.
    std::function<bool(const TouchEvent&, PooledRow&)> onRelease;
};

/// A row of a `PooledList`: backgrounds that stay, and content that changes with the entry shown.
class PooledRow : public Group {
public:
    explicit PooledRow(PooledRowParams params);

    const PooledRowParams& params() const { return params_; }
    /// The entry that it shows, from 1.
    int id() const { return id_; }
    /// Replaces the content, which is always the last child.
    void fill(const Value& item, int id);

    bool isPressable() const { return over_ != nullptr; }
    bool isPressed() const { return over_ && over_->isVisible; }
    /// Does nothing without a pressed background.
    void setPressed(bool isPressed);

private:
    Ref<Node> addBackground(const std::optional<std::string>& file);
    void addColorRect();

    PooledRowParams params_;
    int id_ = 0;
    Ref<Node> colorRect_, default_, over_, content_;
};

}  // namespace kw
