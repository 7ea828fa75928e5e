/*
 * Implements tables that work out a value when it is first read. A pending value is itself a table
 * of a private type, so it can sit in an ordinary record until get() recognises it by a dynamic
 * cast, runs its evaluator and stores the outcome over it. Listing the keys and measuring the
 * length look at what is stored without running an evaluator.
 */
#include "kwlibrary/core/KWLazyTable.h"

#include <algorithm>

namespace kw::KWLazyTable {

namespace {

struct Thunk : Table {
    std::function<Value()> forceEvaluation;
};

std::shared_ptr<Thunk> asThunk(const Value& value) {
    return std::dynamic_pointer_cast<Thunk>(value.table());
}

class LazyTable : public Table {
public:
    Value get(const Value& key) const override {
        Value value = stored_[key];
        if (!asThunk(value)) return value;
        // An evaluator may answer another thunk, so the chain is followed to its end. Storing
        // waits until then: if an evaluator throws, the first thunk is still in place for the next
        // read.
        while (const auto pending = asThunk(value)) {
            value = pending->forceEvaluation();
        }
        stored_.set(key, value);
        return value;
    }

    void set(const Value& key, Value value) override { stored_.set(key, std::move(value)); }

    int length() const override {
        // Starting at 0 covers an empty table and one without integer keys. Keys 1, 2 and 7 give
        // 7.
        int highest = 0;
        for (const Value& key : keys()) {
            highest = std::max(highest, key.integer().value_or(0));
        }
        return highest;
    }

    /// The evaluated keys come first, so that a walk which stops early forces as little as it can.
    std::vector<Value> keys() const override {
        auto keys = stored_.table()->keys();
        std::stable_partition(keys.begin(), keys.end(),
                              [this](const Value& key) { return !asThunk(stored_[key]); });
        return keys;
    }

private:
    Value stored_ = Value::record();
};

}  // namespace

Value newLazyTable() {
    return {std::make_shared<LazyTable>()};
}

Value thunk(std::function<Value()> valueEvaluator) {
    auto pending = std::make_shared<Thunk>();
    pending->forceEvaluation = std::move(valueEvaluator);
    return {pending};
}

}  // namespace kw::KWLazyTable
