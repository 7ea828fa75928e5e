#include "kwlibrary/KWInteraction/KWInteractionUsageData.h"

#include "kwlibrary/core/KWTableToFile.h"
#include "platform/system/Device.h"

namespace kw {

void KWInteractionUsageData::load() {
    table_ = KWTableToFile::loadPlayerData(kFileName);
    device().systemEvent.listen(*this, [this](const SystemEvent& event) {
        if (event.isLeaving()) KWTableToFile::write(table_, kFileName);
    });
}

UsageData KWInteractionUsageData::forInteraction(std::string_view id) {
    if (!table_[id].isTable()) table_.set(id, Value::record());
    return {.data = table_[id]};
}

}  // namespace kw
