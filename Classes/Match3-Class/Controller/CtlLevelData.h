#pragma once
// The record of the level being played: id, flags, moves, score targets, the 90 tile words and
// 90 candy words of the 9 by 10 board (row-major, row 0 at the top), goals, portals, spawn tiles
// with their rules, guide spawns and the filbert and ginger parameters. Filled once per level by
// initLvMesById and only read afterwards; the getters hand out the record's own storage, valid
// until the next load.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Match3-Class/Common/M3Define.h"

struct s_level_cfg;

// One goal: a goal kind and how many to collect.
struct s_win_condition {
    WIN_CANDY kind;
    int32_t count;
};

// A portal from an entrance cell to an exit cell; the teleport flag shows the portal effects.
struct s_portal {
    int32_t beginRow;
    int32_t beginColumn;
    int32_t endRow;
    int32_t endColumn;
    bool teleport;
};

// A cell that spawns by a named rule.
struct s_spawn_tile {
    int32_t row;
    int32_t column;
    std::string rule;
};

// One entry of a spawn rule, or of a guide spawn (weight 0 there).
struct s_drop_candy_mes {
    CANDY_TYPE type;
    CANDY_COLOR color;
    int32_t data;
    int32_t weight;
};

// The pieces a cell spawns first, in order.
struct s_guide_spawn {
    int32_t row;
    int32_t column;
    std::vector<s_drop_candy_mes> candys;
};

struct s_filbert_mes {
    int32_t minExist;
    int32_t maxExist;
    int32_t minStep;
};

struct s_ginger_mes {
    int32_t maxExist;
    float bornRate;
};

class CtlLevelData {
public:
    using RuleMap = std::map<std::string, std::vector<s_drop_candy_mes>>;

    static CtlLevelData* getInstance();

    // Loads a level: maps the id, reads the guide spawns of the level set, then the level itself
    // from the packed level files (or, with M3GVar::_useZipFloor off, from its JSON file).
    // Returns whether the level was read; a level that fails leaves an empty record (id -1 from
    // the packed files, the defaults from a JSON file).
    bool initLvMesById(int32_t lvId);
    // Builds the record from a decoded packed record; returns 1, or 0 (record emptied) when the
    // packed record is out of bounds. The guide spawns are kept.
    int setLevelData(const s_level_cfg* cfg);
    // Empties the record: no lists, id -1, flags off, 0 moves, all words 0.
    void freeMemory();

    // Ids above 1600 replay a level between 300 and 1599 with its last digit shuffled.
    static int32_t mapLevelId(int32_t lvId);
    // "level" + the id padded to four digits + ".json".
    static std::string levelFileName(int32_t lvId);

    int32_t getLvId() const { return lvId_; }
    bool isTimeLevel() const { return timeLevel_; }
    bool isDropLevel() const { return dropLevel_; }
    int32_t getMoveLimit() const { return moveLimit_; }
    const std::vector<float>* getScoreTargets() const { return &scoreTargets_; }
    const int32_t* getTileMap() const { return tileMap_; }
    const int32_t* getTileCandy() const { return tileCandy_; }
    const std::vector<s_win_condition>* getWinCondition() const { return &winConditions_; }
    const std::vector<s_portal>* getPortals() const { return &portals_; }
    const std::vector<s_spawn_tile>* getSpawnTiles() const { return &spawnTiles_; }
    const std::vector<s_guide_spawn>* getguideSpawn() const { return &guideSpawns_; }
    const RuleMap* getAllRules() const { return &rules_; }
    const s_filbert_mes* getFilbertMes() const { return &filbert_; }
    const s_ginger_mes* getGingerMes() const { return &ginger_; }

private:
    CtlLevelData();

    void loadGuideSpawns(int32_t lvId);
    bool loadLevelJson(int32_t lvId);
    void padScoreTargets();

    int32_t lvId_ = -1;
    bool timeLevel_ = false;
    bool dropLevel_ = false;
    int32_t moveLimit_ = 0;
    std::vector<float> scoreTargets_;
    int32_t tileMap_[90] = {};
    int32_t tileCandy_[90] = {};
    std::vector<s_win_condition> winConditions_;
    std::vector<s_portal> portals_;
    std::vector<s_spawn_tile> spawnTiles_;
    std::vector<s_guide_spawn> guideSpawns_;
    RuleMap rules_;
    s_filbert_mes filbert_ = {};
    s_ginger_mes ginger_ = {};
};
