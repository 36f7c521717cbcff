#pragma once
// One goal counter of the level scene's goal bar: how many items the goal needs and how many have
// been collected. Collection flights count here when they land.
#include <cstdint>

#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "engine/base/Create.h"

class CellGoal : public QCoreLayer {
public:
    ENGINE_CREATE_FUNC(CellGoal)

    // k <= 0 raises the target by -k; k > 0 counts k collected items.
    void updateLbGoal(int32_t k);

    int32_t getTarget() const { return target_; }
    int32_t getCollected() const { return collected_; }

protected:
    CellGoal() = default;

private:
    int32_t target_ = 0;
    int32_t collected_ = 0;
};
