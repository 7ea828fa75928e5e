#pragma once

#include "platform/scene/Node.h"

namespace kw {

enum class FocusPhase { Got, Lost };

struct FocusEvent {
    FocusPhase phase = FocusPhase::Got;
    Node* target = nullptr;  ///< The item.
};

/// What a scroll list tells a node that is one of its items.
class ListItem : public Component {
public:
    /// The item's number within its section, from 1. Written once the item callback has returned.
    int index = 0;
    int section = 1;

    /// The first item gets the focus while its list is still being built.
    Signal<const FocusEvent&> focus;
};

/// The node's part as a list item, made on first use:
/// `listItem(*page).focus.listen(*this, &ContentLevels::onPageFocus)`.
ListItem& listItem(Node& node);

}  // namespace kw
