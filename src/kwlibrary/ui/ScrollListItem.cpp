/*
 * Finds a node's ListItem, or attaches a new one.
 */
#include "kwlibrary/ui/ScrollListItem.h"

namespace kw {

ListItem& listItem(Node& node) {
    ListItem* item = node.component<ListItem>();
    return item ? *item : node.addComponent(make<ListItem>());
}

}  // namespace kw
