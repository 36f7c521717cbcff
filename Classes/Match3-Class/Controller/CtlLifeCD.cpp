#include "Match3-Class/Controller/CtlLifeCD.h"

#include "Match3-Class/Common/Utils/PlayerData.h"
#include "engine/base/Clock.h"

namespace {

// Full lives: nothing to count down.
constexpr int kFullLives = 4;

}  // namespace

CtlLifeCD* CtlLifeCD::getInstance() {
    static CtlLifeCD instance;
    return &instance;
}

void CtlLifeCD::start() {
    PlayerData* data = PlayerData::getInstance();
    if (data->getLife() > kFullLives) return;
    int64_t* record = data->getLifeCD();
    int64_t& startTime = record[0];
    int64_t& stopped = record[1];
    const bool noneStored = startTime == 0 && stopped == 0;
    if (!noneStored && stopped != 1) return;  // a countdown is running
    startTime = engine::Clock::millisecondsSinceEpoch();
    stopped = 0;
    data->setLifeCD();
}
