#include "Match3-Class/Candy/GameCandy28.h"

#include "Match3-Class/Candy/GameCandyFactory.h"

GameCandy28::GameCandy28() = default;

void GameCandy28::initUI() {}

int32_t GameCandy28::getMyBeatScore() { return 100; }

void GameCandy28::beatSelf() { playStandardDeath(kDeadDelay, false); }

void GameCandy28::initIceCandy(const s_candy_mes& message) {
    iceMes_ = message;
    if (message.type == 0) return;
    // The picture is not counted: the piece released from the ice later is, and a piece must be
    // counted once.
    GameCandy* picture = GameCandyFactory::createCandy(engine::Vec2(message.x, message.y),
                                                       static_cast<CANDY_TYPE>(message.type),
                                                       static_cast<CANDY_COLOR>(message.color), message.data, true);
    if (!picture) return;
    picture->setIceAni(true);
    picture->setCascadeOpacityEnabled(true);
    iceMes_.color = picture->getColor();
    iceCandy_ = picture;
    addChild(picture);
}
