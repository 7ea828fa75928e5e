#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/commerce/Product.h"
#include "platform/base/Object.h"

namespace kw {

/// What became of a store transaction's grant.
struct Grant {
    /// An earlier delivery of the same transaction had been granted, so this one added nothing.
    bool isRepeat = false;
    /// The grant is on the disk. Until it is, the transaction must stay unfinished.
    bool isSaved = false;
    /// The grant stopped with an error, so there is no purchase to announce or log.
    bool hasFailed = false;
};

/// The products of the game and what buying them does, wherever the products are kept.
class ProductCatalogue : public virtual Object {
public:
    /// Null for a name or a store id that the catalogue does not know.
    virtual Ref<Product> getProduct(std::string_view productName) = 0;
    virtual Ref<Product> getProductForId(std::string_view productId) = 0;
    /// The store id of every product that has one.
    virtual std::vector<std::string> getIAPProductsList() = 0;
    /// Adds the product, in place of any of that name.
    virtual void addNewProduct(Ref<Product> product) = 0;

    /// Turns a data record into a product called `name`; null when the record is malformed.
    static Ref<Product> addProductFunctions(std::string_view name, const Value& record);

    /// Charges the price unless the store was paid, grants the credits and counts the purchase.
    void buyProduct(const Product& product, bool fromIAP = false);
    /// `buyProduct` for a store's transaction, which however often it is delivered, in this run or
    /// in later ones, is granted once. With an empty id every call grants.
    Grant grantTransaction(const Product& product, std::string_view transactionId);

    /// The halves of a purchase, which count nothing.
    static void purchaseCreditsForProduct(const Product& product);
    static void chargeCreditsForProduct(const Product& product);

    /// None of its purchase credits stands at zero; without any, it was bought at least once.
    virtual bool alreadyBoughtProduct(const Product& product);
    virtual int getPurchaseCount(const Product& product) = 0;

    // A catalogue that cannot do these throws.
    virtual void resetPurchaseCount(const Product& product);
    /// Gives the price back and takes the purchase credits; a refund takes the extra ones too.
    virtual void sellProduct(const Product& product);
    virtual void refundProduct(const Product& product);

protected:
    /// Makes this the catalogue that `productCatalogue` gives, in place of `KWProducts`.
    void becomeCurrent();

    /// Changes the balances in memory only: all of them or, if it throws, none.
    static void moveCredits(const CreditList& taken, const CreditList& given);
    /// Writes the credits, and only then the counts, so that no purchase is ever counted on the
    /// disk without its credits. Tells whether both are there.
    bool save();

    /// A count as it was stored, brought into the range in which counting can go on.
    static int toCount(const Value& stored);
    /// Changes the count in memory only.
    virtual void setPurchaseCount(const Product& product, int count) = 0;
    virtual bool saveCounts() = 0;

private:
    /// Buys in memory, and gives the new purchase count.
    int applyPurchase(const Product& product, bool fromIAP);
};

/// The catalogue that the game has loaded; `KWProducts` unless it has loaded another.
ProductCatalogue& productCatalogue();

}  // namespace kw
