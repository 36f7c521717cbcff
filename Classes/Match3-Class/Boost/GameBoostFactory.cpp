/*
 * Picks the boost class from the request's type, creates it and hands it the colour. The steps
 * after the switch run only for a boost that exists, so an unlisted type or a failed create
 * changes no analytics.
 */
#include "Match3-Class/Boost/GameBoostFactory.h"

#include "App-Class/CtlSdkEvent.h"
#include "Match3-Class/Boost/BoostCandyBomb.h"
#include "Match3-Class/Boost/BoostCandyHor.h"
#include "Match3-Class/Boost/BoostCandyVer.h"
#include "Match3-Class/Boost/BoostCandyX.h"
#include "engine/base/Log.h"

GameBoost* GameBoostFactory::creatBoost(const s_boost_mes& request) {
    GameBoost* boost = nullptr;
    switch (request.type) {
    case BOOST_TYPE_HOR: boost = BoostCandyHor::create(); break;
    case BOOST_TYPE_VER: boost = BoostCandyVer::create(); break;
    case BOOST_TYPE_X: boost = BoostCandyX::create(); break;
    case BOOST_TYPE_BOMB: boost = BoostCandyBomb::create(); break;
    default:
        engine::Log::format(engine::LogLevel::Warning, "GameBoostFactory", "no boost of type %d",
                            static_cast<int>(request.type));
        return nullptr;
    }
    if (boost == nullptr) return nullptr;
    boost->setBoostColor(request.color);
    // Counted last, after both null exits, so one returned boost means one counted gift.
    building::CtlSdkEvent::getInstance()->addGiftSpeCandy(request.type);
    return boost;
}
