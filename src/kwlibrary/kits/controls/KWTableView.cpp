#include "kwlibrary/kits/controls/KWTableView.h"

#include <algorithm>

namespace kw {

Ref<PooledList> KWTableView::newList(PooledListParams params) {
    auto list = make<PooledList>(std::move(params), isSelectedMode_);
    current_ = list;
    list->createRender();
    return list;
}

Ref<PooledRow> KWTableView::newListItem(const PooledRowParams& params, const Value& data, int id) {
    auto row = make<PooledRow>(params);
    row->fill(data, id);
    if (current_) current_->listenTo(*row);
    return row;
}

bool KWTableView::in_table(const Value& value, const std::vector<Value>& list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace kw
