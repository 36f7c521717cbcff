#include "Match3-Class/Controller/CtlGameScore.h"

#include "Match3-Class/Controller/CtlLevelData.h"

CtlGameScore* CtlGameScore::getInstance() {
    static CtlGameScore instance;
    return &instance;
}

void CtlGameScore::popScoreEfx(int32_t points, const engine::Vec2&, CANDY_COLOR) {
    if (points != 0) addScore(points);
}

int32_t CtlGameScore::getStar() const {
    const std::vector<float>& targets = *CtlLevelData::getInstance()->getScoreTargets();
    if (targets.size() >= 3 && score_ >= targets[2]) return 3;
    if (targets.size() >= 2 && score_ >= targets[1]) return 2;
    return 1;
}
