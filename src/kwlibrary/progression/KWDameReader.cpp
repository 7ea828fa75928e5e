/*
 * Turns a level editor's map record into layers of items that point at each other. All layers are
 * built first, then the items are indexed by link id, and only then are the links resolved against
 * that index. The order matters because the index and the joined items hold plain addresses into
 * the item vectors, which must not grow once an address is taken.
 */
#include "kwlibrary/progression/KWDameReader.h"

#include <map>

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWRequire.h"

namespace kw::KWDameReader {
namespace {

using ItemIndex = std::map<Value, DameMap::Item*>;

DameMap::Layer parseLayer(const Value& fields) {
    DameMap::Layer layer = {.fields = fields};
    for (const Value& item : fields["items"].items()) {
        layer.items.push_back({.fields = item});
    }
    return layer;
}

ItemIndex indexItems(DameMap& map) {
    ItemIndex index;
    for (DameMap::Layer& layer : map.layers) {
        for (DameMap::Item& item : layer.items) {
            // An item without a link id stays in the map but cannot be the end of a link.
            if (const Value id = item.fields["linkId"]; id.isSet()) index[id] = &item;
        }
    }
    return index;
}

void join(const Value& link, const ItemIndex& index) {
    const auto from = index.find(link["from"]);
    const auto to = index.find(link["to"]);
    if (from == index.end() || to == index.end()) {
        return warnIn(
            "KWDameReader", "readFile",
            concat("cannot link ", link["from"].toString(), " to ", link["to"].toString()));
    }
    // Both ends learn of the link: {"from": 1, "to": 2} puts item 2 in the `linksTo` of item 1,
    // and item 1 in the `linksFrom` of item 2.
    from->second->linksTo.push_back(to->second);
    to->second->linksFrom.push_back(from->second);
}

}  // namespace

Ref<const DameMap> readFile(std::string_view path) {
    const Value* source = require<Value>(path);
    checkIn(source && source->isTable(), "KWDameReader", "readFile", concat("no map at ", path));

    const auto map = make<DameMap>();
    map->fields = *source;
    for (const Value& layer : map->fields["layers"].items()) {
        map->layers.push_back(parseLayer(layer));
    }
    const ItemIndex index = indexItems(*map);
    for (const Value& link : map->fields["links"].items()) {
        join(link, index);
    }
    return map;
}

}  // namespace kw::KWDameReader
