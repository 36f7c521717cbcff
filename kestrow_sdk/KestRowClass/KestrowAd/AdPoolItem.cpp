/*
 * Creates autoreleased pool items and orders lists of them by weight.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPoolItem.h"

#include <algorithm>
#include <new>

namespace ad {

AdPoolItem::AdPoolItem(const std::string& adKey, const std::string& poolName, int32_t weight)
    : adKey_(adKey), poolName_(poolName), weight_(weight) {}

AdPoolItem* AdPoolItem::create(const std::string& adKey, const std::string& poolName, int32_t weight) {
    auto* item = new (std::nothrow) AdPoolItem(adKey, poolName, weight);
    if (item) item->autorelease();
    return item;
}

std::vector<engine::RefPtr<AdPoolItem>> AdPoolItem::sortByWeight(std::vector<engine::RefPtr<AdPoolItem>> items) {
    // The list arrives by value, so the caller's order survives. The comparison is strict, as
    // std::stable_sort requires: weights 5, 9, 5 come out as 9, first 5, second 5.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& left, const auto& right) { return left->getWeight() > right->getWeight(); });
    return items;
}

}  // namespace ad
