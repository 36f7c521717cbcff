/*
 * Gives each registered ice box the candy decoded from the tile word of its own cell.
 */
#include "Match3-Class/Controller/CtlCandy13.h"

#include "Match3-Class/Candy/CandyDefine.h"
#include "Match3-Class/Candy/GameCandy13.h"
#include "Match3-Class/Controller/CtlLevelData.h"

CtlCandy13* CtlCandy13::getInstance() {
    static CtlCandy13 instance;
    return &instance;
}

void CtlCandy13::initIceCandy() {
    const int32_t* words = CtlLevelData::getInstance()->getTileCandy();
    if (words == nullptr) return;
    for (GameCandy13* box : boxes_) {
        const engine::Vec2 cell = box->getLogicPos();
        // The words lie row by row, nine to a row: column 3, row 2 reads word 2 * 9 + 3 = 21. An
        // index outside the 90 words is skipped.
        const int index = static_cast<int>(cell.y) * 9 + static_cast<int>(cell.x);
        if (index < 0 || index >= 90 || words[index] == 0) continue;
        box->initIceCandy(decodeCandyWord(words[index], cell.x, cell.y));
    }
}
