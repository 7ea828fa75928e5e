/*
 * Works on dynamic tables through Value handles, so a function that takes a const Value& can still
 * change the table behind it. Filling, merging and shallow copying are one recursive walk,
 * insertDefaultKeys, with different arguments, while quicksort rests on partition, and partition
 * on swap. List positions start at 1. The weak tables keep their entries in a vector of their own,
 * hold one side of each without owning it, and pass over those whose table is gone.
 */
#include "kwlibrary/core/KWTable.h"

#include <algorithm>
#include <memory>

#include "platform/base/Random.h"

namespace kw::table {

namespace {

/// A value that, if it is a table and so asked, does not keep that table alive.
class HeldValue {
public:
    HeldValue(const Value& value, bool isWeak) {
        if (isWeak && value.isTable()) {
            weak_ = value.table();
        } else {
            strong_ = value;
        }
    }

    Value get() const {
        // Once the table is gone the lock fails and strong_, never set for a weak table, is given:
        // nothing. An expired value thus reads like an absent one, which isAlive relies on.
        const auto table = weak_.lock();
        return table ? Value(table) : strong_;
    }

private:
    Value strong_;
    std::weak_ptr<Table> weak_;
};

class WeakTable : public Table {
public:
    enum class Side { Keys, Values };

    explicit WeakTable(Side weakSide) : weakSide_(weakSide) {}

    Value get(const Value& key) const override {
        for (const Entry& entry : entries_) {
            if (entry.isAlive() && entry.key.get() == key) return entry.value.get();
        }
        return {};
    }

    void set(const Value& key, Value value) override {
        std::erase_if(entries_, [&key](const Entry& entry) {
            // Dead entries leave the vector only at a write. Dropping the key's old entry keeps
            // keys unique. Setting nothing still appends an entry, but isAlive is false for it, so
            // it reads as absent and goes at the next write.
            return !entry.isAlive() || entry.key.get() == key;
        });
        entries_.push_back({{key, weakSide_ == Side::Keys}, {value, weakSide_ == Side::Values}});
    }

    int length() const override {
        int length = 0;
        while (!get(length + 1).isNothing()) {
            ++length;
        }
        return length;
    }

    std::vector<Value> keys() const override {
        std::vector<Value> keys;
        for (const Entry& entry : entries_) {
            if (entry.isAlive()) keys.push_back(entry.key.get());
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }

private:
    struct Entry {
        bool isAlive() const { return !key.get().isNothing() && !value.get().isNothing(); }

        HeldValue key;
        HeldValue value;
    };

    Side weakSide_;
    std::vector<Entry> entries_;
};

}  // namespace

Value insertDefaultKeys(Value main, const Value& defaults, bool overwrite) {
    if (main.isNothing()) main = Value::record();
    for (const auto& [key, fallback] : defaults.entries()) {
        const Value present = main[key];
        if (present.isTable() && fallback.isTable()) {
            // The handle shares the nested table, so this fills it in place and the result can be
            // dropped. With main {a: {x: 1}} and defaults {a: {x: 2, y: 3}} the outcome is {a: {x:
            // 1, y: 3}}, or {a: {x: 2, y: 3}} with overwrite.
            insertDefaultKeys(present, fallback, overwrite);
        } else if (present.isNothing() || overwrite) {
            main.set(key, fallback);
        }
    }
    return main;
}

Value copy(const Value& source) {
    if (!source.isTable()) return source;
    Value result = Value::record();
    for (const auto& [key, value] : source.entries()) {
        result.set(key, copy(value));
    }
    return result;
}

Value shallowcopy(const Value& source) {
    return insertDefaultKeys({}, source);
}

Value merge(const Value& t1, const Value& t2) {
    return insertDefaultKeys(t1, t2, true);
}

// Only the keys of t2 are looked up, so the order of the arguments matters: {a: 1, b: 2} against
// {a: 1} is true, the reverse false.
bool compare(const Value& t1, const Value& t2) {
    if (!t1.isTable() || !t2.isTable()) return t1 == t2;
    const auto entries = t2.entries();
    return std::all_of(entries.begin(), entries.end(),
                       [&t1](const auto& entry) { return compare(t1[entry.first], entry.second); });
}

Value search(const Value& source, const Value& value) {
    for (const auto& [key, candidate] : source.entries()) {
        if (candidate == value) return key;
    }
    return {};
}

int instances(const Value& list, const Value& value) {
    const auto items = list.items();
    return static_cast<int>(std::count(items.begin(), items.end(), value));
}

void swap(const Value& list, int first, int second) {
    const Value held = list[first];
    list.set(first, list[second]);
    list.set(second, held);
}

void concatArray(const Value& list1, const Value& list2) {
    int position = list1.length();
    for (const Value& item : list2.items()) {
        list1.set(++position, item);
    }
}

Value concatArrayCopy(const Value& list1, const Value& list2) {
    Value result = Value::list(list1.items());
    concatArray(result, list2);
    return result;
}

void unionArray(const Value& list1, const Value& list2) {
    for (const Value& item : list2.items()) {
        // Counted afresh for each item, so a duplicate within list2 is added once: [1] with [2, 2]
        // becomes [1, 2].
        if (instances(list1, item) == 0) list1.append(item);
    }
}

void shuffle(const Value& list) {
    check(list.isTable(), "table.shuffle() expected a table, got nil");
    auto items = list.items();
    rng().shuffle(items);
    int position = 0;
    for (const Value& item : items) {
        list.set(++position, item);
    }
}

Value sortElem(const Value& list) {
    return list[rng().between(1, list.length())];
}

int partition(const Value& list, int leftIndex, int rightIndex, int pivotIndex,
              const SortFunction& sortFunc) {
    const Value pivot = list[pivotIndex];
    // The pivot waits at the right end during the loop, while the positions from leftIndex up to,
    // but not including, store hold what sorts before it. For [3, 1, 2] with pivotIndex 3, the 1
    // is swapped to position 1, store becomes 2, and the last swap gives [1, 2, 3].
    swap(list, pivotIndex, rightIndex);
    int store = leftIndex;
    for (int i = leftIndex; i < rightIndex; ++i) {
        if (sortFunc(list[i], pivot)) swap(list, i, store++);
    }
    swap(list, rightIndex, store);
    return store;
}

void quicksort(const Value& list, int leftIndex, std::optional<int> rightIndex,
               const SortFunction& sortFunc) {
    const int right = rightIndex.value_or(list.length());
    // One element or none ends the recursion. An empty list stops here too, with right 0 and
    // leftIndex 1.
    if (right <= leftIndex) return;
    const int middle = leftIndex + (right - leftIndex) / 2;
    const int pivot = partition(list, leftIndex, right, middle, sortFunc);
    quicksort(list, leftIndex, pivot - 1, sortFunc);
    quicksort(list, pivot + 1, right, sortFunc);
}

// The values are held strongly, so a value that itself refers to its key keeps the entry alive.
Value newWeakDictionary() {
    return {std::make_shared<WeakTable>(WeakTable::Side::Keys)};
}

Value newWeakTable() {
    return {std::make_shared<WeakTable>(WeakTable::Side::Values)};
}

}  // namespace kw::table
