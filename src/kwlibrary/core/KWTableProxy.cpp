/*
 * Makes tables that stand in front of a target. A read looks first at what was written to the
 * proxy itself, then asks the read handler; a write goes to the write handler if there is one,
 * else into the proxy. Length and keys come from the target alone, so entries kept in the proxy do
 * not show there.
 */
#include "kwlibrary/core/KWTableProxy.h"

#include "kwlibrary/core/KWConfig.h"
#include "platform/base/Console.h"

namespace kw::KWTableProxy {

namespace {

class Proxy : public Table {
public:
    Proxy(Value target, Handlers handlers)
        : target_(std::move(target)), handlers_(std::move(handlers)) {}

    Value get(const Value& key) const override {
        Value own = Table::get(key);
        return own.isNothing() && handlers_.read ? handlers_.read(key) : own;
    }

    void set(const Value& key, Value value) override {
        if (handlers_.write) return handlers_.write(key, value);
        Table::set(key, std::move(value));
    }

    int length() const override { return target_.length(); }

    std::vector<Value> keys() const override {
        return target_.isTable() ? target_.table()->keys() : std::vector<Value>();
    }

private:
    Value target_;
    Handlers handlers_;
};

}  // namespace

Value newProxy(Value target, Handlers handlers) {
    return {std::make_shared<Proxy>(std::move(target), std::move(handlers))};
}

Value newReadOnly(const Value& target) {
    const auto read = [target](const Value& key) {
        const Value value = target[key];
        // The nested view is made anew at each read, so two reads of the same key give tables that
        // do not equal each other.
        return value.isTable() ? newReadOnly(value) : value;
    };
    return newProxy(target, {.read = read, .write = readOnlyNewIndex});
}

void readOnlyNewIndex(const Value& key, const Value& /*value*/) {
    if (!configKW().debug) return;
    print("WARNING : KWTableProxy : trying to modify a read-only table at key\t", key.toString(),
          "\t.");
}

}  // namespace kw::KWTableProxy
