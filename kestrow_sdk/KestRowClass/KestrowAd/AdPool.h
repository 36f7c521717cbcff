#pragma once
// A named pool of ad units read from a format section's "pools" object.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPoolItem.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPreloader.h"

namespace ad {

class AdPool : public engine::Ref {
public:
    // Autoreleased; null only when memory runs out.
    static AdPool* create(const std::string& name);

    // Reads a "pools" object (pool name to {ad key: weight}) in ascending byte order of the pool
    // names and, within a pool, of the ad keys. A value that is not an object reads as an empty
    // pool and a weight that is not a number as 0, each with a log line.
    static std::vector<engine::RefPtr<AdPool>> readPools(const json11::Json& pools);
    // Every item of `pools`, in the pools' order.
    static std::vector<engine::RefPtr<AdPoolItem>> allItems(const std::vector<engine::RefPtr<AdPool>>& pools);

    const std::string& getName() const { return name_; }
    const std::vector<engine::RefPtr<AdPoolItem>>& getItems() const { return items_; }
    void addItem(AdPoolItem* item);

    AdPreloader* getPreloader() const { return preloader_.get(); }
    // Set, and held, once the pool's load strategy is read.
    void setPreloader(AdPreloader* preloader) { preloader_ = preloader; }

private:
    explicit AdPool(const std::string& name);

    std::string name_;
    std::vector<engine::RefPtr<AdPoolItem>> items_;
    engine::RefPtr<AdPreloader> preloader_;
};

}  // namespace ad
