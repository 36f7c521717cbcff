/*
 * Turns the parsed "pools" JSON into reference-counted pools and can flatten several pools into
 * one item list. Malformed input never aborts the read: each bad level is logged and then read as
 * empty or zero, so one broken entry leaves its neighbours intact.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPool.h"

#include <new>

#include "engine/base/Log.h"

namespace ad {

namespace {
constexpr const char* kTag = "AdPool";
}

AdPool::AdPool(const std::string& name) : name_(name) {}

AdPool* AdPool::create(const std::string& name) {
    auto* pool = new (std::nothrow) AdPool(name);
    if (pool) pool->autorelease();
    return pool;
}

// Drops null, so the result of a failed AdPoolItem::create can be passed in directly, as readPools
// does.
void AdPool::addItem(AdPoolItem* item) {
    if (item) items_.emplace_back(item);
}

std::vector<engine::RefPtr<AdPool>> AdPool::readPools(const json11::Json& pools) {
    std::vector<engine::RefPtr<AdPool>> read;
    if (!pools.is_object() && !pools.is_null()) {
        engine::Log::write(engine::LogLevel::Warning, kTag, "\"pools\" is not an object; no pools");
    }
    // json11 gives an empty map for a value that is not an object, so the loop simply does not
    // run.
    for (const auto& [poolName, units] : pools.object_items()) {
        AdPool* pool = create(poolName);
        if (!pool) continue;
        if (!units.is_object()) {
            engine::Log::format(engine::LogLevel::Warning, kTag, "pool %s is not an object; it stays empty",
                                poolName.c_str());
        }
        for (const auto& [adKey, weight] : units.object_items()) {
            if (!weight.is_number()) {
                engine::Log::format(engine::LogLevel::Warning, kTag, "weight of %s in pool %s is not a number; 0",
                                    adKey.c_str(), poolName.c_str());
            }
            // int_value drops the fraction: a weight of 2.9 is kept as 2.
            pool->addItem(AdPoolItem::create(adKey, poolName, weight.int_value()));
        }
        read.emplace_back(pool);
    }
    return read;
}

std::vector<engine::RefPtr<AdPoolItem>> AdPool::allItems(const std::vector<engine::RefPtr<AdPool>>& pools) {
    std::vector<engine::RefPtr<AdPoolItem>> items;
    for (const auto& pool : pools) {
        items.insert(items.end(), pool->getItems().begin(), pool->getItems().end());
    }
    return items;
}

}  // namespace ad
