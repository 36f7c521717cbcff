#pragma once
// Decides which piece a spawn cell creates and which colour a random piece of the starting board
// gets. Holds the level's spawn rule per cell, the guide queues of guided levels (pieces a cell
// must spawn first), a count of the pieces of each colour on the board and the colours from which
// colourless requests are served. Filled by init once per level; engine thread only.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Match3-Class/Controller/CtlLevelData.h"
#include "engine/base/Geometry.h"

class GameCandy;

class CtlSpawnRate {
public:
    using Rule = std::vector<s_drop_candy_mes>;

    // Kind bits of a rule type: what a spawn cell can produce, shown by its sign.
    static constexpr int32_t RULE_KIND_11 = 0x01;
    static constexpr int32_t RULE_KIND_7 = 0x02;
    static constexpr int32_t RULE_KIND_16 = 0x04;
    static constexpr int32_t RULE_KIND_26 = 0x08;
    static constexpr int32_t RULE_KIND_27 = 0x10;
    static constexpr int32_t RULE_KIND_17 = 0x20;

    static CtlSpawnRate* getInstance();

    // Loads the current level's rules, guide queues and initial colours; the counters restart.
    void init();
    void exit() {}

    // One more or one less piece of the colour on the board; colours above 6 are ignored.
    void addExistColor(int32_t color);
    void reduceExistColor(int32_t color);
    int32_t getExistColor(int32_t color) const;
    // Colours from which a piece created without a colour draws one.
    const std::vector<CANDY_COLOR>& getInitColorArray() const { return initColorArray_; }
    // The kind bits of a rule; a name the level does not define answers for "Initialization".
    int32_t getRuleType(const std::string& ruleName) const;

    // Weighted pick. With the balance flag, while no colour holds more than a quarter of the
    // counted pieces, the entries of the most frequent colour (the lowest such index) weigh three
    // times. A list whose weights sum to less than 1 gives its first entry; an empty list gives
    // kind 0.
    s_drop_candy_mes getSpawnCandyMes(const Rule& rule, bool balance) const;
    // Creates the piece that enters at a spawn cell.
    GameCandy* spawnDropCandy(const engine::Vec2& pos);
    // Creates a starting piece of the entry's kind and data, in a colour that completes no match.
    GameCandy* spawnInitCandy(const engine::Vec2& pos, const s_drop_candy_mes& mes);

private:
    CtlSpawnRate() = default;

    static int32_t kindBits(const Rule& rule);
    CANDY_COLOR favouredColor() const;
    const Rule& initializationRule() const;
    s_drop_candy_mes pickDropCandy(const engine::Vec2& pos);
    // False for an entry whose kind controller holds it back; sets `createNow` for a carrier
    // that must come at once.
    bool allowedCandidate(const s_drop_candy_mes& entry, bool& createNow) const;

    std::array<int32_t, 7> existColor_{};
    std::array<const Rule*, 90> cellRule_{};
    std::vector<CANDY_COLOR> initColorArray_;
    std::array<std::deque<s_drop_candy_mes>, 90> guideQueue_;
    std::map<std::string, int32_t> ruleTypes_;
};
