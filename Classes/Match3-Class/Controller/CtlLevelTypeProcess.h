/*
 * Packs a flag into a level type and strips it off again.
 */
#pragma once
// Marks a level type as processed in bit 15.
#include <cstdint>

class CtlLevelTypeProcess {
public:
    static CtlLevelTypeProcess* getInstance();

    // 30000 (0x7530) becomes 62768 (0xF530); recoverLevelType turns it back into 30000.
    int32_t processLevelType(int32_t levelType) const { return levelType | processMask_; }
    int32_t recoverLevelType(int32_t levelType) const { return levelType & recoverMask_; }
    bool isProcess(int32_t levelType) const { return (levelType & processMask_) != 0; }

private:
    CtlLevelTypeProcess() = default;

    int32_t processMask_ = 0x8000;
    int32_t recoverMask_ = 0x7FFF;
};
