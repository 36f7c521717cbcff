/*
 * Starts, stops and formats the lives countdown by editing a two-slot record that PlayerData hands
 * out by pointer. Edits are made in place and followed by setLifeCD. The time left is worked out
 * from the stored start and the current clock at each call, so nothing here ticks.
 */
#include "Match3-Class/Controller/CtlLifeCD.h"

#include <algorithm>

#include "Match3-Class/Common/Utils/PlayerData.h"
#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

// More lives than this: nothing to count down.
constexpr int kCountdownLives = 4;

std::string twoDigits(const std::string& value) { return value.size() < 2 ? "0" + value : value; }

}  // namespace

CtlLifeCD* CtlLifeCD::getInstance() {
    static CtlLifeCD instance;
    return &instance;
}

void CtlLifeCD::start() {
    PlayerData* data = PlayerData::getInstance();
    if (data->getLife() > kCountdownLives) return;
    int64_t* record = data->getLifeCD();
    int64_t& startTime = record[0];
    int64_t& stopped = record[1];
    const bool noneStored = startTime == 0 && stopped == 0;
    // A start while one is running keeps the old start time, so losing a second life does not
    // begin the 15 minutes again.
    if (!noneStored && stopped != 1) return;  // a countdown is running
    startTime = engine::Clock::millisecondsSinceEpoch();
    stopped = 0;
    data->setLifeCD();
}

void CtlLifeCD::stop() {
    engine::Director::getInstance()->getScheduler()->unschedule(kUpdateKey, this);
    PlayerData* data = PlayerData::getInstance();
    data->getLifeCD()[1] = 1;
    data->setLifeCD();
}

std::string CtlLifeCD::getCDStr() const {
    const int64_t startTime = PlayerData::getInstance()->getLifeCD()[0];
    // Ten minutes after the start 300000 ms remain, which gives 300 seconds and "05:00". The
    // division drops part seconds.
    const int64_t secondsLeft = (startTime + kCountdownMillis - engine::Clock::millisecondsSinceEpoch()) / 1000;
    return formatTimeWithSecond(secondsLeft);
}

std::string CtlLifeCD::formatTimeWithSecond(int64_t seconds) {
    // A countdown past its end has no time left; negative parts would read as "0-1:0-5".
    const deltaTime parts = getDeltaTime(std::max<int64_t>(seconds, 0));
    // 3725 seconds splits into 1, 2 and 5 and reads "02:05".
    return twoDigits(parts.min) + ":" + twoDigits(parts.sec);
}

deltaTime CtlLifeCD::getDeltaTime(int64_t seconds) {
    const int64_t hours = seconds / 3600;
    const int64_t minutes = (seconds - hours * 3600) / 60;
    const int64_t rest = seconds - hours * 3600 - minutes * 60;
    return {std::to_string(hours), std::to_string(minutes), std::to_string(rest)};
}
