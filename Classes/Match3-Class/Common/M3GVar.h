#pragma once
// Process-wide state of the match-three side, shared by the level scene, the board controllers and
// the app shell. One instance of each for the whole run; engine thread only.
#include <cstdint>
#include <vector>

#include "Match3-Class/Common/M3Define.h"

class IG_TileMap;
class LyGame;

namespace M3GVar {

extern int32_t _lvId;           // level being played or offered
extern int32_t _levelType;      // level set; part of level, trigger and tutorial file names
extern int32_t _userGroup;      // A/B group of the player
extern int32_t _gameOverCount;  // game-end interstitials of "Before" since start, at most 3
extern int32_t _rateCount;      // pre-level plays counted towards the rate prompt
extern int32_t _passLv;         // levels won since start
extern float _tileMapScale;     // scale of the board view

// The live board view and level scene, not owned: each sets itself on construction and clears
// itself on destruction. A null level scene means no level is being played.
extern IG_TileMap* _IG_TileMap;
extern LyGame* _lyGame;

// Free boosts to place on the board when the next level starts.
extern std::vector<s_boost_mes> _boostCandyFreeArray;

// Levels are read from the packed level files, never from a per-level JSON file. Only the level
// packing tool turns it off while it reads the JSON sources.
extern bool _useZipFloor;

// Switches that stay off in the shipped game.
extern bool _skipGameMode;
extern bool _captureScreen;
extern bool _levelServerTest;
extern bool _levelDownlad;

}  // namespace M3GVar
