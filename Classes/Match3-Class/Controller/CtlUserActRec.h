#pragma once
// The replay record of a level: the decisions and random draws of one play. The recording itself
// comes with the replay record; so far only the start of a level is noted. Engine thread only.
#include <cstdint>

class CtlUserActRec {
public:
    static CtlUserActRec* getInstance();

    // Starts recording the current level.
    void levelStart();
    int32_t getLevelStarts() const { return levelStarts_; }

private:
    CtlUserActRec() = default;

    int32_t levelStarts_ = 0;
};
