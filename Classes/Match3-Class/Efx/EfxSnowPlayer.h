#pragma once
// Starts and stops the timed snow bursts on the level scene and creates the snow pieces. Each
// point burst runs under a key built from its point, so the matching stop names the same point;
// the two three-line bursts run under fixed keys (two at once share one timer: decoration only).
// Process-wide, created on first use and never destroyed; engine thread only.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

class EfxGameWinPiece;

class EfxSnowPlayer {
public:
    // Bursts running: each start adds one, each stop subtracts one.
    static int _gameSnowCount;

    static EfxSnowPlayer* getInstance();

    void snowStartH(const engine::Vec2& p);
    void snowStartV(const engine::Vec2& p);
    void snowStartBigH(const engine::Vec2& p);
    void snowStartBigV(const engine::Vec2& p);
    void stopPlayH(const engine::Vec2& p);
    void stopPlayV(const engine::Vec2& p);
    void stopPlayBigH();
    void stopPlayBigV();

    void creatHPiece(const engine::Vec2& p, int xDirection, int yDirection);
    void creatVPiece(const engine::Vec2& p, int xDirection, int yDirection);
    void creatWinPiece();
    // The win pieces, in creation order.
    std::vector<EfxGameWinPiece*> getPieceArr() const { return winPieces_; }
    void setIsFirstCircle(bool first) { firstCircle_ = first; }

    static std::string pointKey(const char* prefix, const engine::Vec2& p);
    // A win piece leaving for good takes itself off the list.
    void forgetWinPiece(EfxGameWinPiece* piece);

private:
    EfxSnowPlayer() = default;
    // One tick of a burst at the points, creating pieces with `horizontal` ones or vertical ones.
    void tick(const std::vector<engine::Vec2>& points, bool horizontal);
    void startBurst(const std::string& key, std::vector<engine::Vec2> points, bool horizontal);
    void stopBurst(const std::string& key);

    std::vector<EfxGameWinPiece*> winPieces_;  // not owned: the pieces live on the level scene
    bool firstCircle_ = false;
};
