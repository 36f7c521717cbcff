#include "Match3-Class/ColEfx/ColEfxCandy30.h"

#include "Match3-Class/Candy/GameCandy30.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

namespace {
constexpr float kEaseRate = 1.5f;
}  // namespace

void ColEfxCandy30::startFlyAnim(GameCandy* candy) {
    if (candy == nullptr) return;
    const Route route = routeOf(candy);
    auto* nest = dynamic_cast<GameCandy30*>(candy);
    auto* bird = nest != nullptr ? dynamic_cast<QCoreSpine*>(nest->getBeatBird()) : nullptr;
    LyGame* game = M3GVar::_lyGame;
    if (bird == nullptr || bird->getParent() == nullptr || game == nullptr || game->getLyCol() == nullptr) {
        ColEfx::startFlyAnim(candy);
        return;
    }
    engine::Node* layer = game->getLyCol();
    const engine::Vec2 start = layer->convertToNodeSpace(bird->getParent()->convertToWorldSpace(bird->getPosition()));
    bird->setCompleteListener([](engine::SkeletonTrackEntry*) {});
    bird->changeToOtherParent(layer);
    bird->setPosition(start);
    bird->setAnimation(0, "fei", false);
    bird->runAction(engine::Sequence::create(
        engine::DelayTime::create(kWaitSeconds),
        engine::EaseInOut::create(engine::MoveTo::create(kMoveSeconds, route.goal), kEaseRate),
        engine::DelayTime::create(kRestSeconds), landingCall(bird, route.goalIndex)));
}
