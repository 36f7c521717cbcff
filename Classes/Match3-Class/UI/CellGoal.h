#pragma once
// One goal counter of the level's goal bar: the picture of the item to collect (a layout file
// chosen by the goal kind), the count collected so far ("lbGoal1") and the count needed
// ("lbGoal2", "lbGoal3"). The win-condition controller and the collection flights count into it;
// it plays "collect" for each count below the target and "finish" once the target is reached.
#include <cstdint>
#include <string>

#include "Match3-Class/Common/M3Define.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "engine/base/Create.h"

namespace engine {
class Label;
}

class CellGoal : public QCoreLayer {
public:
    ENGINE_CREATE_FUNC(CellGoal)
    // The cell of the goal kind from its layout file. A kind without a layout, or a file that
    // cannot be read, gives a cell without pictures or labels that still counts (logged).
    static CellGoal* Layer(WIN_CANDY kind);

    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool isLayoutLoaded() const { return layoutLoaded_; }

    // Target = count, nothing collected.
    void initLevelGoalInfo(int32_t count);
    // k > 0: k more collected; k <= 0: the target grows by -k.
    void updateLbGoal(int32_t k);

    int32_t getTarget() const { return targetNum_; }
    int32_t getCollected() const { return collectedNum_; }

protected:
    CellGoal() = default;

private:
    static void setText(engine::Label* label, int32_t value);

    engine::Label* lbGoal1_ = nullptr;
    engine::Label* lbGoal2_ = nullptr;
    engine::Label* lbGoal3_ = nullptr;
    int32_t targetNum_ = 0;
    int32_t collectedNum_ = 0;
    bool layoutLoaded_ = false;
};
