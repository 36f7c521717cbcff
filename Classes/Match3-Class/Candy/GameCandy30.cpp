/*
 * Runs a four-cell nest from its corner-1 piece. initUI splits the data word and builds nest and
 * birds on that piece alone; beatSelf on the others forwards the hit to it. There colourToFree
 * picks a bird and freeBird releases it, lowers data_ and either rearranges the rest or calls
 * leave. The array birds_ is indexed by colour and data_ is the number of birds left, so the two
 * have to change together.
 */
#include "Match3-Class/Candy/GameCandy30.h"

#include <algorithm>

#include "Match3-Class/Candy/BlockCorner.h"
#include "Match3-Class/Candy/PieceBurst.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace {

constexpr int kSoundInterval = 100;
constexpr float kBirdScale = 0.65f;
const engine::Vec2 kNoCell(-1, -1);
constexpr CANDY_TYPE kNestKind = static_cast<CANDY_TYPE>(30);

}  // namespace

// Counts outside the range are clamped: 7 reads as 5, and -1 reads as 0 and gives an empty list.
// Entry i belongs with entry i of birdPlaces, so both lists need the same length for a given
// count.
std::vector<int32_t> GameCandy30::birdColours(int32_t birds) {
    switch (std::clamp(birds, 0, kMaxBirds)) {
        // Nests of one or two birds take the first colours of the three-bird nest.
        case 1: return {1};
        case 2: return {1, 3};
        case 3: return {1, 3, 2};
        case 4: return {3, 1, 5, 2};
        case 5: return {4, 3, 1, 5, 2};
        default: return {};
    }
}

std::vector<engine::Vec2> GameCandy30::birdPlaces(int32_t birds) {
    switch (std::clamp(birds, 0, kMaxBirds)) {
        case 1: return {{45, 15}};
        case 2: return {{19, 15}, {71, 15}};
        case 3: return {{45, 50}, {17, 12}, {73, 10}};
        case 4: return {{55, 55}, {0, 32}, {87, 20}, {35, 12}};
        case 5: return {{25, 65}, {65, 65}, {0, 23}, {85, 23}, {45, 15}};
        default: return {};
    }
}

QCoreSpine* GameCandy30::getBird(int32_t color) const {
    // The range check lets colourToFree ask for whatever hit colour is stored; an index outside 0
    // to 6 gives null.
    return color >= 0 && color < static_cast<int32_t>(birds_.size()) ? birds_[static_cast<size_t>(color)] : nullptr;
}

void GameCandy30::initUI() {
    birds_.fill(nullptr);
    birdAnim_.fill(0);
    // A word of 25 is 11001 in binary: the low three bits give corner 1 and the shift leaves 3
    // birds. From here on data_ is the plain bird count.
    corner_ = data_ & 0x7;
    data_ >>= 3;
    // The other three pieces get no view and keep empty bird slots.
    if (corner_ != 1) return;
    // Counts of 1 and 2 are logged but kept, as birdColours and birdPlaces cover them; a count of
    // 6 is logged and cut to 5.
    if (data_ > kMaxBirds || (data_ > 0 && data_ < 3)) {
        engine::Log::format(engine::LogLevel::Warning, "GameCandy30",
                            "bird nest at (%g, %g) with %d birds: read as %d", logicPos_.x, logicPos_.y, data_.get(),
                            std::min(data_.get(), kMaxBirds));
        data_ = std::min(data_.get(), kMaxBirds);
    }
    bottom_ = QCoreSpine::createWithBinaryFile("s_candy_30_bottom.skel", "s_candy_30.atlas", 1.0f);
    top_ = QCoreSpine::createWithBinaryFile("s_candy_30_top.skel", "s_candy_30.atlas", 1.0f);
    // The bottom goes in at 1 and the top at 10; the birds take 2 upward, at most 6, and so sit
    // between the two.
    const int zOrders[] = {1, 10};
    int z = 0;
    for (QCoreSpine* nest : {bottom_, top_}) {
        const int zOrder = zOrders[z++];
        if (nest == nullptr) continue;
        nest->setPosition(engine::Vec2(45, 45));
        addChild(nest, zOrder);
        nest->setAnimation(0, "in1", true);
    }
    const std::vector<int32_t> colours = birdColours(data_);
    const std::vector<engine::Vec2> places = birdPlaces(data_);
    for (size_t i = 0; i < colours.size(); ++i) {
        const int32_t colour = colours[i];
        QCoreSpine* bird =
            QCoreSpine::createWithBinaryFile("s_candy_30_" + std::to_string(colour) + ".skel", "s_candy_30.atlas", kBirdScale);
        if (bird == nullptr) continue;
        // The slot follows the colour, not the placement: a three-bird nest fills slots 1, 3 and 2
        // in that order.
        birds_[static_cast<size_t>(colour)] = bird;
        bird->setPosition(places[i]);
        addChild(bird, static_cast<int>(i) + 2);
        // Chains the one-shot idles in1, in2, in3 and back to in1 (3 % 3 + 1 is 1). It also brings
        // a bird back to its idles after a boom. The bird is looked up by colour each time, so one
        // whose slot freeBird has emptied gets no new idle.
        bird->setCompleteListener([this, colour](engine::SkeletonTrackEntry*) {
            int32_t& number = birdAnim_[static_cast<size_t>(colour)];
            number = number % 3 + 1;
            if (QCoreSpine* self = birds_[static_cast<size_t>(colour)]) self->setAnimation(0, "in" + std::to_string(number), false);
        });
        const int32_t number = ZelUtil::randomInt(1, 3);
        bird->setAnimation(0, "in" + std::to_string(number), false);
        birdAnim_[static_cast<size_t>(colour)] = number;
    }
}

// Empty on purpose of the override: the base class's entrance is not run for a nest piece.
void GameCandy30::playInAni(float) {}

int32_t GameCandy30::getMyBeatScore() { return 100; }

engine::Vec2 GameCandy30::cornerOneCell() const { return BlockCorner::cornerOneCell(logicPos_, corner_); }

std::array<engine::Vec2, 4> GameCandy30::blockCells() const {
    const engine::Vec2 one = cornerOneCell();
    return {one, ZelUtil::up(one), ZelUtil::right(one), ZelUtil::upRight(one)};
}

engine::Vec2 GameCandy30::getXBeatPos() { return cellCentre() + BlockCorner::centreOffset(corner_); }

bool GameCandy30::canBeatColor(CANDY_COLOR color) {
    const engine::Vec2 one = cornerOneCell();
    CtlGrid* grid = CtlGridMap::getInstance()->getCtlGrid(one);
    if (grid == nullptr || !grid->canBeat()) return false;
    GameCandy* piece = grid->getCandy();
    // The colour is stored on the corner-1 piece, not on this one, because that piece chooses the
    // bird when the hit arrives.
    if (piece != nullptr && piece->getType() == kNestKind) static_cast<GameCandy30*>(piece)->setBeatColor(color);
    return true;
}

// The hit goes to whatever the corner-1 cell holds, as an effect hit when this one was.
void GameCandy30::passHitToCornerOne() {
    CtlGridMap* map = CtlGridMap::getInstance();
    const engine::Vec2 one = cornerOneCell();
    GameCandy* first = map->getCandy(one);
    if (first == nullptr || first->getType() != kNestKind) {
        engine::Log::format(engine::LogLevel::Warning, "GameCandy30",
                            "bird nest cell (%g, %g) has no nest at its corner-1 cell (%g, %g)", logicPos_.x,
                            logicPos_.y, one.x, one.y);
    }
    // Handed over before the beat, since the corner-1 piece decides by effect type which bird to
    // free.
    if (first != nullptr) first->beatBySpe(beatEfxType_, kNoCell);
    map->beat(one, false);
    // Resets the effect type so that the next plain hit is not read as an effect hit; skipped when
    // the beat has changed what the cell holds.
    if (first != nullptr && map->getCandy(one) == first) first->beatBySpe(EFX_TYPE_NONE, kNoCell);
    beatEfxType_ = EFX_TYPE_NONE;
}

int32_t GameCandy30::colourToFree() {
    // A plain hit frees the bird of the stored colour or, if that bird is gone or was not there,
    // nothing. An effect hit searches downward, so a three-bird nest loses 3, then 2, then 1.
    if (beatEfxType_ == EFX_TYPE_NONE) return getBird(beatColor_) != nullptr ? beatColor_ : 0;
    for (int32_t colour = 6; colour >= 1; --colour) {
        if (birds_[static_cast<size_t>(colour)] != nullptr) return colour;
    }
    playOnNest("boom", false);
    return 0;
}

void GameCandy30::beatSelf() {
    if (corner_ != 1) {
        passHitToCornerOne();
        return;
    }
    const int32_t colour = colourToFree();
    if (colour != 0) freeBird(colour);
    beatEfxType_ = EFX_TYPE_NONE;
}

// Expects a colour returned by colourToFree, whose slot is known to hold a bird.
void GameCandy30::freeBird(int32_t colour) {
    // Lowered first: the branch below and currectPos both work with the number of birds left.
    --data_;
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_30.mp3", kSoundInterval);
    QCoreSpine* bird = birds_[static_cast<size_t>(colour)];
    // Set before the goal check, and still readable through getBeatBird after the slot is emptied
    // below.
    beatBird_ = bird;
    if (LyGame* game = M3GVar::_lyGame; game != nullptr && game->getLyCol() != nullptr) {
        // The bird's position is relative to its parent, so it goes through world space into the
        // space of getLyCol().
        const engine::Vec2 world = bird->getParent()->convertToWorldSpace(bird->getPosition());
        const engine::Vec2 below = game->getLyCol()->convertToNodeSpace(world) - engine::Vec2(0, 30);
        playPieceBurst("pt_candy_30_" + std::to_string(colour), below);
    }
    CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_BUSY);
    CtlWinCondition::getInstance()->checkCandyCondition(this, true);
    // Emptied before the loop, so only the remaining birds are startled.
    birds_[static_cast<size_t>(colour)] = nullptr;
    for (QCoreSpine* other : birds_) {
        if (other != nullptr) other->setAnimation(0, "boom", false);
    }
    if (data_ > 0) {
        if (bottom_ != nullptr) bottom_->setAnimation(0, "boom", false);
        scheduleOnce([this](float) { CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_STAND); },
                     kStartleSeconds, "GameCandy30_beatself2");
        currectPos();
    } else {
        leave();
    }
}

// The last bird is gone: the block empties a quarter second after the hit, and the four pieces
// that stood in it then leave the scene a second later.
void GameCandy30::leave() {
    playPieceBurst("pt_candy_30_01", getPosition() + engine::Vec2(45, 45));
    playPieceBurst("pt_candy_30_02", getPosition() + engine::Vec2(45, 45));
    playOnNest("out", false);
    CtlGridMap* map = CtlGridMap::getInstance();
    const std::array<engine::Vec2, 4> cells = blockCells();
    // These references hold the pieces through both delays, whatever happens to the cells
    // meanwhile; this piece is normally one of them.
    std::vector<engine::RefPtr<GameCandy>> pieces;
    for (const engine::Vec2& cell : cells) {
        if (GameCandy* piece = map->getCandy(cell)) pieces.emplace_back(piece);
    }
    scheduleOnce(
        [this, cells, pieces](float) {
            CtlGridMap* grids = CtlGridMap::getInstance();
            for (const engine::Vec2& cell : cells) {
                grids->setCandy(cell, nullptr);
                grids->setState(cell, GRID_STATE_EMPTY);
            }
            scheduleOnce(
                [pieces](float) {
                    for (const auto& piece : pieces) piece->removeFromParent();
                },
                kLeaveSeconds, "fsdfsd");
        },
        kStartleSeconds, "fsdfsd");
}

void GameCandy30::playOnNest(const std::string& name, bool loop) {
    for (QCoreSpine* nest : {bottom_, top_}) {
        if (nest != nullptr) nest->setAnimation(0, name, loop);
    }
}

void GameCandy30::currectPos() {
    // Birds are taken in colour order, not in their first placement order. When colour 5 leaves a
    // nest of five, data_ is 4 and colours 1 to 4 move to the four-bird places in turn, with
    // colour 1 going to (55, 55).
    const std::vector<engine::Vec2> places = birdPlaces(data_);
    size_t j = 0;
    for (QCoreSpine* bird : birds_) {
        if (bird == nullptr || j >= places.size()) continue;
        bird->runAction(engine::MoveTo::create(kMoveSeconds, places[j]));
        bird->setLocalZOrder(static_cast<int>(j) + 2);
        ++j;
    }
}
