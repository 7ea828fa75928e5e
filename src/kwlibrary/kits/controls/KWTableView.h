#pragma once

#include <string_view>
#include <vector>

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/kits/controls/PooledList.h"

namespace kw {

/// The older vertical list. What is here is shared by all lists; the rest is `PooledList`'s.
class KWTableView : public Service<KWTableView> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWTableView";

    /// Makes a list with its first rows, and makes it the current one.
    Ref<PooledList> newList(PooledListParams params);
    /// Makes a row whose touches scroll the current list.
    Ref<PooledRow> newListItem(const PooledRowParams& params, const Value& data, int id);

    static bool in_table(const Value& value, const std::vector<Value>& list);

private:
    Weak<PooledList> current_;
    Ref<bool> isSelectedMode_ = make<bool>(false);
};

}  // namespace kw
