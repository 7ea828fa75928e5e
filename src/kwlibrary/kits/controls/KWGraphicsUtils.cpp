#include "kwlibrary/kits/controls/KWGraphicsUtils.h"

#include "platform/scene/Group.h"

namespace kw::KWGraphicsUtils {

void setGroupFillColor(Node& object, Color color) {
    const auto* group = dynamic_cast<Group*>(&object);
    if (!group) return object.setFillColor(color);
    for (const auto& child : group->children()) {
        setGroupFillColor(*child, color);
    }
}

}  // namespace kw::KWGraphicsUtils
