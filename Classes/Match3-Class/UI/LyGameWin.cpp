/*
 * Closes a won level, from the first report to the way back to the map. Loading the layout reads
 * the score, raises the record's best score and reports the win; entering the scene counts it for
 * this process. initGameWin then settles the stars, fast mode and unlocking, which playAnimIn
 * needs to choose its timeline. Continuing flies the centre star to the counter, credits it and
 * leaves, while the back key leaves directly. Two player stores are involved: PlayerData holds the
 * level records, building::PlayerData the star balance.
 */
#include "Match3-Class/UI/LyGameWin.h"

#include <algorithm>
#include <new>

#include "App-Class/CtlSdkEvent.h"
#include "App-Class/KestrowAd/KestrowGameOverIconAdLayerLoader.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Common/Engine/QuorLayoutParticleSystemQuad.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Common/Utils/QCoreBtnLoader.h"
#include "Match3-Class/Common/Utils/QCoreLayerLoader.h"
#include "Match3-Class/Controller/CtlGameScore.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Controller/LevelEndRecord.h"
#include "Match3-Class/UI/EndOfLevelAd.h"
#include "Match3-Class/UI/LayoutBinding.h"
#include "Match3-Class/UI/LyGame.h"
#include "Match3-Class/UI/LyGameWinLoader.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Label.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowLevelStatistics.h"

namespace {

constexpr int kSoundGateMs = 100;
// Turns the layout's frame counts into seconds: 15 frames are 0.5 s.
constexpr float kLayoutFrameRate = 30.0f;
constexpr float kSkipSoundExtra = 0.3f;
// Both fast mode limits are exclusive: it takes a highest level of at least 21 and a third win in
// this process.
constexpr int32_t kFastModeLevel = 20;
constexpr int32_t kFastModeWins = 2;
constexpr float kFlightTime = 0.8f;
constexpr float kFlightEaseRate = 2.0f;

}  // namespace

LyGameWin* LyGameWin::create() {
    auto* dialog = new (std::nothrow) LyGameWin();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

LyGameWin* LyGameWin::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("LyGameWin", LyGameWinLoader::create());
    library->registerNodeLoader("QCoreLayer", QCoreLayerLoader::create());
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    library->registerNodeLoader("KestrowGameOverIconAdLayer", KestrowGameOverIconAdLayerLoader::create());
    return readLayerOrEmpty<LyGameWin>("lyGameWin", library, "LyGameWin");
}

bool LyGameWin::onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    if (!QCoreLayer::onAssignLayoutMember(target, memberName, node)) return false;
    (void)(BIND_LAYOUT_MEMBER("lbLevel", lbLevel_) || BIND_LAYOUT_MEMBER("btnContinue", btnContinue_) ||
           BIND_LAYOUT_MEMBER("btnX", btnX_) || BIND_LAYOUT_MEMBER("shouzi", shouzi_) ||
           BIND_LAYOUT_MEMBER("btnClose", btnClose_) || BIND_LAYOUT_MEMBER("bmf_score", bmfScore_) ||
           BIND_LAYOUT_MEMBER("ndContent", ndContent_) || BIND_LAYOUT_MEMBER("nd_level", ndLevel_) ||
           BIND_LAYOUT_MEMBER("topStar", topStar_) || BIND_LAYOUT_MEMBER("centerStar", centerStar_));
    return true;
}

// Keeps every custom property as an integer under its name, whichever node it came from; a
// repeated name overwrites the earlier value.
bool LyGameWin::onAssignLayoutCustomProperty(engine::Ref*, const std::string& name, const engine::Value& value) {
    customProperties_[name] = value.asInt();
    return true;
}

// A property the layout does not define reads as 0, which starSoundDelay turns into no delay of
// its own.
int32_t LyGameWin::getCustomInt(const std::string& name) const {
    const auto found = customProperties_.find(name);
    return found == customProperties_.end() ? 0 : found->second;
}

void LyGameWin::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    if (node != this || layoutLoaded_) return;
    layoutLoaded_ = true;
    CHECK_LAYOUT_MEMBER(lbLevel_, "lbLevel");
    CHECK_LAYOUT_MEMBER(btnContinue_, "btnContinue");
    CHECK_LAYOUT_MEMBER(btnX_, "btnX");
    CHECK_LAYOUT_MEMBER(shouzi_, "shouzi");
    CHECK_LAYOUT_MEMBER(btnClose_, "btnClose");
    CHECK_LAYOUT_MEMBER(bmfScore_, "bmf_score");
    CHECK_LAYOUT_MEMBER(ndContent_, "ndContent");
    CHECK_LAYOUT_MEMBER(ndLevel_, "nd_level");
    CHECK_LAYOUT_MEMBER(topStar_, "topStar");
    CHECK_LAYOUT_MEMBER(centerStar_, "centerStar");

    // Both buttons share one handler, which is why onContinue needs its own guard against a second
    // press.
    const auto onContinueClick = [this](QCoreBtn* button, int32_t tag) { onContinue(button, tag); };
    if (btnContinue_) {
        btnContinue_->ingroPlayEffect();
        btnContinue_->clickCallback = onContinueClick;
    }
    if (btnX_) btnX_->clickCallback = onContinueClick;
    setKeyboardEnabled(true);

    // Read before submitScore and reportWin, since both use score_.
    score_ = CtlGameScore::getInstance()->getScore();
    if (bmfScore_) bmfScore_->setString(std::to_string(score_));
    submitScore();
    if (lbLevel_) lbLevel_->setString(std::to_string(M3GVar::_lvId));
    reportWin();
}

// Moves and play time are read before the record is taken, because taking it stops the recording.
// The level-end events are sent here, during loading, whereas the lose dialog sends them when
// destroyed.
void LyGameWin::reportWin() {
    CtlMoveLimit* moves = CtlMoveLimit::getInstance();
    const int32_t movesUsed = moves->getUseMoveLimit();
    const auto playTime = static_cast<int32_t>(moves->getPlayTime());
    const std::string record = LevelEndRecord::forReports();
    KestrowLevelStatistics* statistics = KestrowLevelStatistics::getInstance();
    statistics->statistics_levelFinish(M3GVar::_levelType, M3GVar::_lvId, movesUsed, score_, 0, 0, 0, record);
    statistics->statistics_uploadReplay(M3GVar::_levelType, M3GVar::_lvId, REPLAY_STATE_WIN, record, movesUsed,
                                        playTime, 0, 0, 0, 0, 0, 0);
    building::CtlSdkEvent* events = building::CtlSdkEvent::getInstance();
    events->setLvEndType(1);
    events->eventLevelEnd();
    events->eventLevelEvaluate1();
    events->eventLevelEvaluate2();
}

void LyGameWin::submitScore() {
    PlayLvMes* record = PlayerData::getInstance()->getLevelMes(M3GVar::_lvId);
    // A lower score leaves the record alone: with 5000 stored, a win with 4200 keeps 5000. Only
    // the record in memory changes here.
    if (record) record->score = std::max(record->score, score_);
}

void LyGameWin::onEnter() {
    QCoreLayer::onEnter();
    // initGameWin compares this counter for fast mode, so the current win counts there only if the
    // dialog has entered the scene first.
    ++M3GVar::_passLv;
    if (ndLevel_) {
        const int32_t level = M3GVar::_lvId;
        // Shifts the level node right by 15 for each digit short of four: level 7 moves 45, level
        // 42 moves 30, level 345 moves 15, level 1000 stays.
        const float shift = level < 10 ? 45 : level < 100 ? 30 : level <= 999 ? 15 : 0;
        ndLevel_->setPositionX(ndLevel_->getPositionX() + shift);
    }
    if (topStar_) {
        if (engine::Label* starNum = topStar_->getLabel("starNum")) {
            starNum->setString(std::to_string(building::PlayerData::getInstance()->getStarNum()));
        }
    }
}

// A skipped bonus time takes precedence over fast mode. If "1star_timekuai1" is 15 frames, fast
// mode waits 0.5 s and a skip 0.8 s; otherwise "1star_time1" alone decides.
float LyGameWin::starSoundDelay() const {
    const float fast = getCustomInt("1star_timekuai1") / kLayoutFrameRate;
    if (CtlWinCondition::getInstance()->isSkip()) return fast + kSkipSoundExtra;
    return fastMode_ ? fast : getCustomInt("1star_time1") / kLayoutFrameRate;
}

void LyGameWin::initGameWin(int32_t stars) {
    PlayerData* player = PlayerData::getInstance();
    // Decided first, because starSoundDelay below and entranceName later both read it.
    fastMode_ = player->getMaxLevel() > kFastModeLevel && M3GVar::_passLv > kFastModeWins;
    scheduleOnce([](float) { CtlAudioMgr::getInstance()->playEffect("sound_ccb_matchNewStar3.mp3", kSoundGateMs); },
                 starSoundDelay(), "star_action1");
    // A win passed in with 0 stars is treated as one star, both in the record and in the entrance
    // name.
    stars_ = stars == 0 ? 1 : stars;

    const int32_t level = M3GVar::_lvId;
    PlayLvMes* record = player->getLevelMes(level);
    // Without a record nothing is stored or unlocked, but the sound and the entrance still work,
    // as their values are already set.
    if (!record) return;
    record->star = std::max(record->star, stars_);
    record->complete = true;
    // Only a win at the highest unlocked level moves the limit; replaying an earlier level leaves
    // it unchanged.
    if (level >= player->getMaxLevel()) player->updateMaxLevel();
    player->saveLevelMes(level);
}

// Three stars give "in3", or "in3-1" in fast mode or after a skip.
std::string LyGameWin::entranceName() const {
    std::string name = "in" + std::to_string(stars_);
    if (fastMode_ || CtlWinCondition::getInstance()->isSkip()) name += "-1";
    return name;
}

// Call after initGameWin, which sets the stars and fast mode the name is built from. The ad waits
// for the end of the entrance, so it does not cover the animation.
void LyGameWin::playAnimIn() {
    iPlayAnim(entranceName(), [](float) { EndOfLevelAd::show(); }, "LyGameWin_playAnimIn");
    if (shouzi_) shouzi_->iPlayAnim("Default Timeline");
}

void LyGameWin::onContinue(QCoreBtn*, int32_t) {
    CtlAudioMgr::getInstance()->playEffect("sound_game_buttonclick.mp3", kSoundGateMs);
    // A second press (the other button) would fly and add a second star for the same win.
    if (continued_) return;
    continued_ = true;
    flyStar();
}

void LyGameWin::flyStar() {
    engine::Node* star = topStar_ ? topStar_->getByName("star") : nullptr;
    // If a node needed for the flight is absent, the star is credited and the dialog left at once,
    // so the player loses only the animation.
    if (!centerStar_ || !star || !centerStar_->getParent()) {
        onStarArrived();
        leave();
        return;
    }
    // The star's position is in topStar_'s space, but centerStar_ moves in its parent's space, so
    // the point goes through world coordinates.
    const engine::Vec2 world = topStar_->convertToWorldSpace(star->getPosition());
    const engine::Vec2 target = centerStar_->getParent()->convertToNodeSpace(world);
    const engine::Vec2 start = centerStar_->getPosition();
    const engine::Vec2 d = target - start;
    // n is d turned a quarter turn, which bends the path sideways. From (0, 0) to (100, 200), d is
    // (100, 200) and n is (-200, 100), so the control points are (-90, 170) and (90, 230): the
    // star swings out to the left and comes in from just beyond the target.
    const engine::Vec2 n(-d.y, d.x);
    engine::BezierConfig path;
    path.controlPoint_1 = start + d * 0.5f + n * 0.7f;
    path.controlPoint_2 = target + d * 0.1f + n * 0.1f;
    path.endPosition = target;

    for (const char* name : {"particle1", "particle2"}) {
        if (auto* particle = centerStar_->getQuorLayoutParticle(name)) particle->setVisible(false);
    }
    centerStar_->iPlayAnim("fei");
    // The steps run in order, so the star is credited before leave changes the scene.
    centerStar_->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::BezierTo::create(kFlightTime, path), kFlightEaseRate),
        engine::CallFunc::create([this] { onStarArrived(); }), engine::CallFunc::create([this] { leave(); })));
}

void LyGameWin::onStarArrived() {
    if (centerStar_) centerStar_->setVisible(false);
    building::PlayerData* house = building::PlayerData::getInstance();
    // The balance grows even when topStar_ is missing; the return below skips only the display.
    house->setStarNum(house->getStarNum() + 1);
    if (!topStar_) return;
    topStar_->iPlayAnim("feidao");
    if (engine::Label* starNum = topStar_->getLabel("starNum")) starNum->setString(std::to_string(house->getStarNum()));
}

void LyGameWin::leave() {
    const int32_t maxLevel = PlayerData::getInstance()->getMaxLevel();
    // After level 12 unlocks 13, 13 equals 12 + 1 and the map is opened with level 13 passed
    // along. Replaying level 5 with 13 unlocked just returns to the map. Replaying level 12 then
    // also takes the first branch, as only the numbers are compared.
    if (maxLevel == M3GVar::_lvId + 1) {
        LyGame::backToMapAndRetry(maxLevel);
    } else {
        LyGame::backToMap();
    }
}

void LyGameWin::onClose(QCoreBtn*, int32_t) {
    CtlAudioMgr::getInstance()->playEffect("sound_lysetting_close.mp3", kSoundGateMs);
    LyGame::backToMap();
}

// onClose ignores its arguments, so the key can pass a null button.
void LyGameWin::onKeyBack() { onClose(nullptr, 0); }
