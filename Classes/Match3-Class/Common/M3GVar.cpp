/*
 * Gives the shared state its starting values: no level, board view or scene, a board scale of 1
 * and packed level files in use.
 */
#include "Match3-Class/Common/M3GVar.h"

namespace M3GVar {

int32_t _lvId = 0;
int32_t _levelType = 0;
int32_t _userGroup = 0;
int32_t _gameOverCount = 0;
int32_t _rateCount = 0;
int32_t _passLv = 0;
float _tileMapScale = 1.0f;

IG_TileMap* _IG_TileMap = nullptr;
LyGame* _lyGame = nullptr;

std::vector<s_boost_mes> _boostCandyFreeArray;

bool _useZipFloor = true;

bool _skipGameMode = false;
bool _captureScreen = false;
bool _levelServerTest = false;
bool _levelDownlad = false;

}  // namespace M3GVar
