#include "Match3-Class/ColEfx/ColEfxCandy15.h"

#include <algorithm>

#include "Match3-Class/Candy/GameCandy15.h"
#include "Match3-Class/ColEfx/ColEfxBands.h"
#include "Match3-Class/ColEfx/ColEfxEvents.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

namespace {
constexpr float kEaseRate = 1.5f;
}  // namespace

float ColEfxCandy15::flightSeconds(float distance) { return std::max(kMinSeconds, kLollyBands.seconds(distance)); }

void ColEfxCandy15::startFlyAnim(GameCandy* candy) {
    if (candy == nullptr) return;
    const Route route = routeOf(candy);
    auto* lolly = dynamic_cast<GameCandy15*>(candy);
    QCoreSpine* head = lolly != nullptr ? lolly->getSpineNode() : nullptr;
    LyGame* game = M3GVar::_lyGame;
    if (head == nullptr || game == nullptr || game->getLyCol() == nullptr) {
        // No skeleton to fly with: the item flies the general flight.
        dispatchCandyDrop(candy);
        ColEfx::startFlyAnim(candy);
        return;
    }
    head->setCompleteListener([](engine::SkeletonTrackEntry*) {});
    dispatchCandyDrop(candy);
    head->changeToOtherParent(game->getLyCol());
    head->setPosition(route.start);
    head->setAnimation(0, "fei", false);
    const float seconds = flightSeconds(route.start.distance(route.goal));
    head->runAction(engine::Sequence::create(
        engine::EaseInOut::create(engine::MoveTo::create(seconds, route.goal), kEaseRate),
        landingCall(head, route.goalIndex)));
}
