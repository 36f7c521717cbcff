// The level scene's animations over the whole board: shakes, the jump wave, the move-light hint,
// the push of pieces, the water and its looping sound.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Candy/GameCandyNormal.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LyGame.h"
#include "Match3-Class/UI/VeeConfig.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace {

constexpr const char* kTag = "LyGame";
constexpr const char* kLoopAudioKey = "LyGame_playLoopAudio";
constexpr const char* kJumpStepKey = "jumpStep_start";
constexpr const char* kWaterLoopKey = "LyGame_Play_Candy11_One";
constexpr int kSoundGateMs = 100;
// Shake steps give their length in frames at this rate, so a step of 6 frames lasts 0.1 s.
constexpr float kFramesPerSecond = 60.0f;
constexpr float kJumpStepDelay = 0.05f;
// Cells up to this many steps from the wave's centre are still passed through, but their pieces do
// not jump.
constexpr int kBlastReach = 3;
constexpr float kWaterRise = 165.0f;
// Both water offsets count from waterStartPos_, not from each other: a fall from the raised level
// runs from +165 to -170, a path of 335 units.
constexpr float kWaterFall = -170.0f;
constexpr float kWaterRiseTime = 1.5f;
constexpr float kWaterFallTime = 2.0f;
// Longer than the 1.5 s rise, so the loop starts about a second after the surface has settled.
constexpr float kWaterLoopDelay = 2.5333333f;
constexpr float kWaterLoopInterval = 6.6666665f;
constexpr float kPushDelay = 1.0f / 15;
constexpr float kPushOut = 2.0f / 15;
constexpr float kPushBack = 1.0f / 15;

// The segment names of the shake text, in SHAKE_TYPE order.
const char* const kShakeNames[SHAKE_TYPE_COUNT] = {"candy2",     "candy2_3_3_2", "candy3", "candy4_4",
                                                   "candy4_2_3", "candy4_5",     "candy5", "candy5_5",
                                                   "candy5_2",   "candy5_3",     "candy6_6"};

// Blank text and text that does not start with a number give 0, and anything after the number is
// ignored: " +12px " gives 12.
float parseNumber(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return 0;
    const size_t last = text.find_last_not_of(" \t\r\n");
    text = text.substr(first, last - first + 1);
    float value = 0;
    const char* begin = text.data();
    // from_chars accepts a leading minus but neither a plus sign nor leading spaces, hence the
    // trim above and this skip.
    if (!text.empty() && text[0] == '+') ++begin;
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}

// One segment's steps: "[frames]" then "(x,y)", repeated, with any text between them.
void parseShakeSegment(std::string_view rest, std::vector<engine::Vec2>& offsets, std::vector<int32_t>& frames) {
    // Each pass either returns or cuts off at least the text up to a ")", so the loop ends on any
    // input. For example "candy2[3](4,-2)[2](0,0)" gives the frames 3, 2 and the offsets (4,-2),
    // (0,0).
    while (rest != "\n") {
        const size_t open = rest.find('[');
        const size_t close = rest.find(']');
        if (open != std::string_view::npos && close != std::string_view::npos && open < close) {
            frames.push_back(static_cast<int32_t>(parseNumber(rest.substr(open + 1, close - open - 1))));
            rest.remove_prefix(close + 1);
        }
        if (rest.empty()) return;
        const size_t left = rest.find('(');
        const size_t comma = rest.find(',');
        const size_t right = rest.find(')');
        // A duration already read stays in its list when its offset is missing, so the two lists
        // can differ in length; shakePlay goes by the shorter one.
        if (left == std::string_view::npos || comma == std::string_view::npos || right == std::string_view::npos) return;
        if (!(left < comma && comma < right)) return;  // not a step: the segment ends here
        offsets.emplace_back(parseNumber(rest.substr(left + 1, comma - left - 1)),
                             parseNumber(rest.substr(comma + 1, right - comma - 1)));
        rest.remove_prefix(right + 1);
    }
}

// The board is 9 columns by 10 rows. Test a cell here before passing it to cellIndex, which does
// no range check itself.
bool onBoard(const engine::Vec2& cell) { return cell.x >= 0 && cell.x <= 8 && cell.y >= 0 && cell.y <= 9; }

// Row by row, 0 to 89 for cells on the board, which matches the 90 flags of jumpVisited_: (8,9)
// gives 9 * 9 + 8 = 89.
int cellIndex(const engine::Vec2& cell) { return static_cast<int>(cell.y) * 9 + static_cast<int>(cell.x); }

}  // namespace

// --- Board shakes ----------------------------------------------------------------------------

LyGame::ShakeTables LyGame::parseShakeText(const std::string& text) {
    ShakeTables tables;
    if (text.empty()) {
        engine::Log::write(engine::LogLevel::Warning, kTag, "no shake text: the board does not shake");
        // Even without text each shake type keeps an entry, an empty one, so indexing the tables
        // by type still works.
        tables.offsets.resize(SHAKE_TYPE_COUNT);
        tables.frames.resize(SHAKE_TYPE_COUNT);
        return tables;
    }
    size_t starts[SHAKE_TYPE_COUNT];
    // Some names begin with another name, and find returns the first hit. "candy2" therefore has
    // to stand in the text before "candy2_3_3_2" for its own segment to be found.
    for (int i = 0; i < SHAKE_TYPE_COUNT; ++i) starts[i] = text.find(kShakeNames[i]);
    for (int i = 0; i < SHAKE_TYPE_COUNT; ++i) {
        // The pair is added before the check for a missing name, so that entry i belongs to shake
        // type i whatever the text leaves out.
        tables.offsets.emplace_back();
        tables.frames.emplace_back();
        if (starts[i] == std::string::npos) {
            engine::Log::format(engine::LogLevel::Warning, kTag, "the shake text has no \"%s\"", kShakeNames[i]);
            continue;
        }
        // A segment runs to the next segment that starts after it, else to the end of the text.
        size_t end = text.size();
        for (int j = i + 1; j < SHAKE_TYPE_COUNT; ++j) {
            // Absent names are passed over, and so is a name at the same place, which would make
            // the segment empty. With starts of 0, none and 40, the first segment is characters 0
            // to 39.
            if (starts[j] != std::string::npos && starts[j] > starts[i]) {
                end = starts[j];
                break;
            }
        }
        parseShakeSegment(std::string_view(text).substr(starts[i], end - starts[i]), tables.offsets.back(),
                          tables.frames.back());
    }
    return tables;
}

// Has to run before the first shakePlay: until then the tables are empty and each type is rejected
// as out of range.
void LyGame::initShakeArr() { shakes_ = parseShakeText(VeeConfig::_shake); }

void LyGame::shakePlay(SHAKE_TYPE type) {
    shakeLog_.push_back(type);
    if (!ndShake2_ || type < 0 || type >= static_cast<int>(shakes_.offsets.size())) return;
    // A shake cut off midway would leave the node displaced, so it is stopped and put back before
    // the new one starts.
    ndShake2_->stopAllActions();
    ndShake2_->setPosition(shakeStartPos_);
    const engine::Vec2 reference = ndShake1_ ? ndShake1_->getPosition() : shakeStartPos_;
    const std::vector<engine::Vec2>& offsets = shakes_.offsets[type];
    const std::vector<int32_t>& frames = shakes_.frames[type];
    std::vector<engine::FiniteTimeAction*> moves;
    for (size_t k = 0; k < std::min(offsets.size(), frames.size()); ++k) {
        // Each offset counts from the reference, not from the step before. With the reference at
        // (100,200), the steps (4,-2) and (0,0) go to (104,198) and back to (100,200), so a table
        // has to end in (0,0) to finish at the reference.
        moves.push_back(engine::MoveTo::create(frames[k] / kFramesPerSecond, reference + offsets[k]));
    }
    // With no complete step there is no sequence to run, and the node simply stays at its start
    // position.
    if (!moves.empty()) ndShake2_->runAction(engine::Sequence::create(moves));
}

// Takes its motion from a node animation of the crush layout instead of the shake tables. The
// crush layer only supplies the action and is not added to the scene here; the action runs on the
// shake node.
void LyGame::shakeKillAll() {
    if (!ndShake2_) return;
    QCoreLayer* crush = QCoreLayer::Layer("efxCrush_L_KillAll_sy");
    if (!crush) return;
    const engine::Vec2 reference = ndShake1_ ? ndShake1_->getPosition() : shakeStartPos_;
    if (engine::Action* action = crush->getNodeAniByName("candy6_candy6", "moveNd", reference)) {
        ndShake2_->runAction(action);
    }
}

namespace {

void fixedShake(engine::Node* node, float delay, const engine::Vec2& axis) {
    if (!node) return;
    // The rest position is read now, before the delay, and all swings count from it, so the node
    // should be at rest when this is called. Along the axis, a node at 50 goes to 32, 66, 36, 60
    // and back to 50, in 0.36 s after the delay.
    const engine::Vec2 p = node->getPosition();
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::MoveTo::create(0.1f, p + axis * -18.0f),
        engine::MoveTo::create(0.08f, p + axis * 16.0f), engine::MoveTo::create(0.06f, p + axis * -14.0f),
        engine::MoveTo::create(0.06f, p + axis * 10.0f), engine::MoveTo::create(0.06f, p)));
}

}  // namespace

void LyGame::tilemapShakeH(float delay, engine::Node* node) { fixedShake(node, delay, engine::Vec2(1, 0)); }

void LyGame::tilemapShakeV(float delay, engine::Node* node) { fixedShake(node, delay, engine::Vec2(0, 1)); }

// --- Jump wave -------------------------------------------------------------------------------

void LyGame::startJumpCandy(const engine::Vec2& a, const engine::Vec2& b) {
    // During a running wave this moves the centre, adds both cells to the current front and takes
    // a step at once. The visited flags stay, so a piece that has already jumped does not jump
    // again in this wave.
    jumpCentre_ = a;
    jumpFrontier_.push_back(a);
    jumpFrontier_.push_back(b);
    jumpStep();
}

// The starting cells are not marked: met again as neighbours they are visited like any other.
void LyGame::jumpStep() {
    // A breadth-first step: the unvisited neighbours of the current front form the next one. Empty
    // and locked cells also carry the wave on; only their jump is left out.
    CtlGridMap* map = CtlGridMap::getInstance();
    std::vector<engine::Vec2> next;
    for (const engine::Vec2& cell : jumpFrontier_) {
        for (const engine::Vec2& neighbour :
             {ZelUtil::up(cell), ZelUtil::down(cell), ZelUtil::left(cell), ZelUtil::right(cell)}) {
            // The board test has to come first, because a cell off the board would give a wrong
            // flag: (9,0) has the same index as (0,1).
            if (!onBoard(neighbour) || jumpVisited_[cellIndex(neighbour)]) continue;
            jumpVisited_[cellIndex(neighbour)] = true;
            next.push_back(neighbour);
            // Counted in steps along rows and columns from the centre alone, not from the second
            // bomb. With the centre at (4,4), the piece at (5,6) is 3 away and stays still, while
            // the one at (6,6) is 4 away and jumps.
            const int distance = static_cast<int>(std::abs(neighbour.x - jumpCentre_.x) + std::abs(neighbour.y - jumpCentre_.y));
            if (distance <= kBlastReach) continue;
            CtlGrid* grid = map->getCtlGrid(neighbour);
            GameCandy* candy = map->getCandy(neighbour);
            if (grid && candy && !grid->isTileLock()) candy->playBigBombJump();
        }
    }
    // Each cell is flagged once, so the front runs dry at the latest when the whole board is
    // visited. Clearing the flags here lets the next wave reach every cell again.
    if (next.empty()) {
        jumpFrontier_.clear();
        jumpVisited_.fill(false);
        return;
    }
    jumpFrontier_ = std::move(next);
    // The front is kept in a member between steps, so a startJumpCandy call during the 0.05 s wait
    // can still add to it.
    scheduleOnce([this](float) { jumpStep(); }, kJumpStepDelay, kJumpStepKey);
}

// --- Move-light hint -------------------------------------------------------------------------

void LyGame::startMoveLight() {
    // One list per colour on the stack: the hint shows on a settled board, where a frame must not
    // allocate. A colour can hold at most every cell of the 9x10 board.
    struct Candidates {
        // Not initialised: only the first size entries may be read.
        std::array<GameCandyNormal*, 90> pieces;
        int32_t size = 0;
    };
    std::array<Candidates, 6> byColour;
    CtlGridMap* map = CtlGridMap::getInstance();
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 10; ++y) {
            const engine::Vec2 cell(x, y);
            CtlGrid* grid = map->getCtlGrid(cell);
            GameCandy* candy = map->getCandy(cell);
            if (!grid || !candy || !grid->canBeat() || candy->getType() != CANDY_TYPE_NORMAL) continue;
            const int color = candy->getColor();
            auto* plain = dynamic_cast<GameCandyNormal*>(candy);
            // Colours 1 to 6 map to lists 0 to 5; any other colour would index outside byColour.
            if (!plain || color < 1 || color > 6) continue;
            Candidates& candidates = byColour[color - 1];
            candidates.pieces[candidates.size++] = plain;
        }
    }
    // A busy pick leaves the list; with one entry left the colour gives up without trying it.
    for (Candidates& candidates : byColour) {
        GameCandyNormal** pieces = candidates.pieces.data();
        while (candidates.size > 0) {
            const int32_t pick = ZelUtil::randomInt(0, candidates.size - 1);
            if (pieces[pick]->checkMoveLight()) {
                pieces[pick]->playMoveLight();
                break;
            }
            // Closes the gap left by the pick. The ranges overlap, which std::copy allows because
            // the destination starts before the source.
            std::copy(pieces + pick + 1, pieces + candidates.size, pieces + pick);
            // A colour that starts with a single candy still gets its try: a failure takes the
            // size to 0, and the loop condition ends it.
            if (--candidates.size == 1) break;
        }
    }
}

// --- Push of a piece -------------------------------------------------------------------------

void LyGame::candyMoveActionBySpe(const engine::Vec2& cell, const engine::Vec2& offset, bool ignore, bool noDelay) {
    if (ignore) return;
    CtlGridMap* map = CtlGridMap::getInstance();
    CtlGrid* grid = map->getCtlGrid(cell);
    GameCandy* candy = map->getCandy(cell);
    if (!grid || !grid->canBeat() || !candy || !candy->canMoveBase() || grid->getState() != GRID_STATE_STAND ||
        grid->isTileLock()) {
        return;
    }
    // The stored offset marks a push under way, so the same push asked for again is dropped while
    // one with another offset goes through. Zero is also the value at rest and therefore must not
    // count as a repeat.
    if (candy->getCurPos() == offset && offset != engine::Vec2(0, 0)) return;
    candy->setCurPos(offset);
    // Taken from the piece's cell and not from where it is drawn, so repeated pushes cannot add up
    // to a drift.
    const engine::Vec2 centre = map->getGridPosition(candy->getLogicPos());
    std::vector<engine::FiniteTimeAction*> steps;
    if (!noDelay) steps.push_back(engine::DelayTime::create(kPushDelay));
    steps.push_back(engine::MoveTo::create(kPushOut, centre + offset));
    steps.push_back(engine::MoveTo::create(kPushBack, centre));
    steps.push_back(engine::CallFunc::create([candy, grid, centre] {
        // If the cell has left the standing state meanwhile, the piece's position is left alone.
        // The offset is reset in either case, or the same push would be refused from then on.
        if (grid->getState() == GRID_STATE_STAND) candy->setPosition(centre);
        candy->setCurPos(engine::Vec2(0, 0));
    }));
    candy->runAction(engine::Sequence::create(steps));
}

// --- Water -----------------------------------------------------------------------------------

void LyGame::waterInit() {
    if (water_) return;
    QCoreSpine* sea = QCoreSpine::createWithBinaryFile("s_sea.skel", "s_sea.atlas", 1.0f);
    // Without the skeleton water_ stays null, so isFilbertLevel is false and the other water
    // methods do nothing.
    if (!sea) return;
    engine::Node* container = lyWater_ ? lyWater_ : this;
    container->addChild(sea);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float width = sea->getSkeletonData().getWidth();
    if (width > 0 && M3GVar::_tileMapScale > 0) {
        // Dividing by the board scale cancels the scale of a container drawn at it. With a window
        // of 720, a skeleton of 600 and a scale of 0.8 this gives 1.5, and 600 * 1.5 * 0.8 is 720
        // again.
        sea->setScaleX(window.width / width / M3GVar::_tileMapScale);
    } else {
        engine::Log::write(engine::LogLevel::Warning, kTag, "the water skeleton has no width; it keeps its scale");
    }
    // The point is given in world space, centred and 55 below the window's bottom edge, and has to
    // be converted because a position counts in the parent's space.
    sea->setPosition(container->convertToNodeSpace(engine::Vec2(window.width / 2, -55)));
    sea->setLocalZOrder(1);
    sea->setAnimation(0, "low", true);
    if (imgBg_) imgBg_->setVisible(false);
    // Read once the sea is placed, as the rise and the fall both take their targets from it.
    waterStartPos_ = sea->getPosition();
    water_ = sea;
    waterHold_ = sea;
}

void LyGame::waterPlayAniUp() {
    if (!water_) return;
    const engine::Vec2 target = waterStartPos_ + engine::Vec2(0, kWaterRise);
    if (engine::Node* parent = water_->getParent()) {
        const engine::Vec2 world = parent->convertToWorldSpace(target);
        // Worked out from the target and not from the moving node, so getWaterY gives the raised
        // level as soon as the rise begins. The point goes through world space because the water
        // and the board view have different coordinate spaces; without a board view the world y is
        // kept.
        waterY_ = M3GVar::_IG_TileMap ? M3GVar::_IG_TileMap->convertToNodeSpace(world).y : world.y;
    }
    // The ease carries the surface a little past the target before it settles there.
    water_->runAction(engine::EaseBackOut::create(engine::MoveTo::create(kWaterRiseTime, target)));
    CtlAudioMgr* audio = CtlAudioMgr::getInstance();
    audio->playEffect(AUDIO_CANDY_11_LIST.at(2), kSoundGateMs);
    scheduleOnce(
        [this](float) {
            const std::string& loop = AUDIO_CANDY_11_LIST.at(3);
            CtlAudioMgr::getInstance()->playEffect(loop, kSoundGateMs);
            playLoopAudio(loop, kWaterLoopInterval);
        },
        kWaterLoopDelay, kWaterLoopKey);
}

void LyGame::waterPlayAniDown() {
    if (!water_) return;
    // RemoveSelf takes the water out of the scene, but waterHold_ keeps it alive and water_ stays
    // set, so isFilbertLevel remains true afterwards. The looping sound is not touched here;
    // stopLoopAudio ends it.
    water_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kWaterFallTime, waterStartPos_ + engine::Vec2(0, kWaterFall)), engine::RemoveSelf::create()));
    CtlAudioMgr::getInstance()->playEffect(AUDIO_CANDY_11_LIST.at(4), kSoundGateMs);
}

// --- Looping sound ---------------------------------------------------------------------------

void LyGame::playLoopAudio(const std::string& name, float interval) {
    // Stored before the check below, so a call that plays nothing still sets the sound and
    // interval that a later call with an empty name and 0 will use.
    if (!name.empty()) loopAudioName_ = name;
    if (interval != 0) loopAudioInterval_ = interval;
    if (M3GVar::_lyGame == nullptr || !isFilbertLevel()) return;
    // Only the first user since the last stop starts the sound at once; later calls raise the
    // count and leave the playing to the replay timer.
    if (loopAudioCount_ == 0) playLoopSoundOnce();
    ++loopAudioCount_;
    schedule([this](float) { playLoopSoundOnce(); }, loopAudioInterval_, kLoopAudioKey);
}

void LyGame::stopLoopAudio() {
    if (M3GVar::_lyGame == nullptr) return;
    // -1 means that no sound is held.
    if (loopAudioId_ != -1) CtlAudioMgr::getInstance()->stopEffect(loopAudioId_);
    // The replay is cancelled even when no sound is held (its last play was refused), or it would
    // go on sounding after the stop.
    loopAudioCount_ = 0;
    loopAudioId_ = -1;
    unschedule(kLoopAudioKey);
}

void LyGame::playLoopSoundOnce() {
    // Keeps the id of the latest play only, which is the one stopLoopAudio stops.
    loopAudioId_ = CtlAudioMgr::getInstance()->playEffect(loopAudioName_, kSoundGateMs);
}
