#pragma once
// One ad unit of a pool: its ad key, the pool it was read into and its configured weight.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace ad {

class AdPoolItem : public engine::Ref {
public:
    // Autoreleased; null only when memory runs out.
    static AdPoolItem* create(const std::string& adKey, const std::string& poolName, int32_t weight);

    const std::string& getAdKey() const { return adKey_; }
    const std::string& getPoolName() const { return poolName_; }
    int32_t getWeight() const { return weight_; }

    // Largest weight first; items of equal weight keep their order in `items`.
    static std::vector<engine::RefPtr<AdPoolItem>> sortByWeight(std::vector<engine::RefPtr<AdPoolItem>> items);

private:
    AdPoolItem(const std::string& adKey, const std::string& poolName, int32_t weight);

    std::string adKey_;
    std::string poolName_;
    int32_t weight_;
};

}  // namespace ad
