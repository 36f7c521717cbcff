#pragma once
// A piece of a lolly group (kind 15): a head and a straight line of lollies in front of it. Every
// hit on the group reaches the head, and each makes it eat the lolly farthest from it; the head
// dies when it has eaten its last one and counts for goal kind 26. Lollies draw nothing; the
// group's picture is the head's skeleton, one file per facing direction, its animations named
// by the pieces left. Fixed, never matching.
//
// Data word: bit 0 a head; bits 1 to 3 the head's facing (1 up, 2 down, 3 left, 4 right).
#include "Match3-Class/Candy/GameCandy.h"

class QCoreSpine;

class GameCandy15 : public GameCandy {
public:
    static constexpr float kBiteBusySeconds = 5.0f / 12.0f;
    static constexpr float kSkinDelay = 0.2f;

    GameCandy15() = default;

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;

    // The group is built: pieces left, its animation and the first skin.
    void initPacManUI(int32_t count);
    QCoreSpine* getSpineNode() const { return spine_; }
    void setGroupIndex(int32_t index) { groupIndex_ = index; }
    int32_t getGroupIndex() const { return groupIndex_; }
    bool isPacMan() const { return head_; }
    int32_t getDir() const { return dir_; }
    int32_t getPiecesLeft() const { return piecesLeft_; }
    // The middle of the head's cell edge on the side of its lollies.
    engine::Vec2 getPacManFacePos() const;

private:
    void play(const std::string& name);
    void biteTaken();

    bool head_ = false;
    int32_t dir_ = 0;
    QCoreSpine* spine_ = nullptr;
    int32_t groupIndex_ = -1;
    int32_t piecesLeft_ = 0;
    int32_t skin_ = 0;
};
