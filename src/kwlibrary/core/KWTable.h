#pragma once

#include <functional>
#include <optional>

#include "platform/base/Value.h"

/// The vocabulary for dynamic tables. Equality is plain: tables are equal only to themselves. No
/// table given to a function that goes into depth may contain itself.
namespace kw::table {

/// Fills the entries that `main` lacks, at every depth at which both hold tables, and returns it.
/// The defaults' tables are shared, not copied. With `overwrite` the defaults win at every leaf.
Value insertDefaultKeys(Value main, const Value& defaults, bool overwrite = false);

/// A plain table with the same data at every depth. Any other value is its own copy.
Value copy(const Value& source);
/// A new table that shares the nested ones.
Value shallowcopy(const Value& source);
/// Merges `t2` into `t1` at every depth, and returns `t1`.
Value merge(const Value& t1, const Value& t2);
/// Whether `t1` holds all that `t2` holds, at every depth.
bool compare(const Value& t1, const Value& t2);

/// The first key that holds `value`, or nothing.
Value search(const Value& source, const Value& value);
/// How many positions of the list hold `value`.
int instances(const Value& list, const Value& value);

void swap(const Value& list, int first, int second);
void concatArray(const Value& list1, const Value& list2);
Value concatArrayCopy(const Value& list1, const Value& list2);
/// Appends the elements of `list2` that `list1` does not hold yet.
void unionArray(const Value& list1, const Value& list2);

/// Shuffles in place, drawing one number for each element but the first.
void shuffle(const Value& list);

/// A random element of a list that is not empty.
Value sortElem(const Value& list);

/// Whether the first value belongs before the second.
using SortFunction = std::function<bool(const Value&, const Value&)>;

/// Moves what sorts before the pivot to its left, and returns the pivot's new position.
int partition(const Value& list, int leftIndex, int rightIndex, int pivotIndex,
              const SortFunction& sortFunc = std::less<Value>());
/// Sorts in place, by default the whole list. Not stable.
void quicksort(const Value& list, int leftIndex = 1, std::optional<int> rightIndex = {},
               const SortFunction& sortFunc = std::less<Value>());

/// A table that loses an entry once nothing else refers to the table that is its key.
Value newWeakDictionary();
/// A table that loses an entry once nothing else refers to the table that is its value.
Value newWeakTable();

}  // namespace kw::table
