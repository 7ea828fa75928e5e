#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/commerce/Product.h"
#include "platform/storage/ObjectStore.h"

namespace kw {

/// The table "product" of the library's database, for the catalogues that keep theirs there. It is
/// open until the app exits. A product that was found here has its row as its `source`.
class ProductRows : public virtual Object {
public:
    /// Creates the table with these columns, unless it exists.
    explicit ProductRows(std::vector<Attribute> columns);

    /// The product as a row, of which only the table's own columns are ever stored.
    static Value rowOf(const Product& product);
    void add(const Value& row);

    /// The product of the oldest such row, always as the same record. Null when there is none, or
    /// the row is malformed.
    Ref<Product> find(std::string_view column, std::string_view value);
    /// Every store id that is not empty, in the order of the rows.
    std::vector<std::string> storeIds();

    /// Whether this very record was found here.
    bool holds(const Product& product) const;
    /// Changes the row of such a product in memory, until `saveChanges`.
    void change(const Product& product, std::string_view column, const Value& value);
    void saveChanges();

private:
    StoredClass class_;
    ObjectStore store_;
    // Both by row id.
    std::map<Value, Ref<Product>> found_;
    std::set<Value> changed_;
};

}  // namespace kw
