/*
 * Chooses pieces for spawn cells and for the starting board. init resolves each spawn cell's rule
 * once, so that a drop needs a single array lookup. A drop tries the cell's guide queue, then a
 * filbert, then a weighted draw from the rule entries that the kind controllers allow. A starting
 * piece instead draws from the initial colours minus those forbidden at its cell. Both paths share
 * getSpawnCandyMes, which can lean on the colour counts kept by addExistColor and
 * reduceExistColor.
 */
#include "Match3-Class/Controller/CtlSpawnRate.h"

#include <algorithm>
#include <cstddef>

#include "App-Class/AppPlatform.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlCandyDoughnut.h"
#include "Match3-Class/Controller/CtlCandyFilbert.h"
#include "Match3-Class/Controller/CtlCandyIdel.h"
#include "Match3-Class/Controller/CtlCandy16.h"
#include "Match3-Class/Controller/CtlCandy17.h"
#include "Match3-Class/Controller/CtlCandy27.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kLogTag = "CtlSpawnRate";
constexpr int kColumns = 9;
constexpr int kCells = 90;
constexpr int32_t kFilbertSpawnAttr = 16;
constexpr float kBalanceShare = 0.25f;

// Row 2, column 4 is index 22. A column of 9 would run into the next row, so callers must pass a
// cell on the board.
int cellIndex(int32_t row, int32_t column) { return row * kColumns + column; }
// A position holds the column in x and the row in y, hence the swapped order.
int cellIndex(const engine::Vec2& pos) { return cellIndex(static_cast<int32_t>(pos.y), static_cast<int32_t>(pos.x)); }
bool onBoard(const engine::Vec2& pos) { return pos.x >= 0 && pos.x < 9 && pos.y >= 0 && pos.y < 10; }

const CtlSpawnRate::Rule kEmptyRule;

}  // namespace

CtlSpawnRate* CtlSpawnRate::getInstance() {
    static CtlSpawnRate instance;
    return &instance;
}

// A rule with kinds 11 and 27 gives 0x11, however many entries of each it has; kinds not listed in
// the switch add no bit.
int32_t CtlSpawnRate::kindBits(const Rule& rule) {
    int32_t bits = 0;
    for (const s_drop_candy_mes& entry : rule) {
        switch (static_cast<int>(entry.type)) {
            case 11: bits |= RULE_KIND_11; break;
            case 7: bits |= RULE_KIND_7; break;
            case 16: bits |= RULE_KIND_16; break;
            case 26: bits |= RULE_KIND_26; break;
            case 27: bits |= RULE_KIND_27; break;
            case 17: bits |= RULE_KIND_17; break;
            default: break;
        }
    }
    return bits;
}

void CtlSpawnRate::init() {
    existColor_.fill(0);
    cellRule_.fill(nullptr);
    for (auto& queue : guideQueue_) queue.clear();

    const CtlLevelData* level = CtlLevelData::getInstance();
    for (const s_guide_spawn& guide : *level->getguideSpawn()) {
        // assign replaces the queue, so a second guide for the same cell overrides the first.
        guideQueue_[cellIndex(guide.row, guide.column)].assign(guide.candys.begin(), guide.candys.end());
    }

    ruleTypes_.clear();
    const CtlLevelData::RuleMap& rules = *level->getAllRules();
    // Worked out once per level, which leaves getRuleType a plain lookup by name.
    for (const auto& [name, rule] : rules) ruleTypes_[name] = kindBits(rule);

    for (const s_spawn_tile& spawn : *level->getSpawnTiles()) {
        auto rule = rules.find(spawn.rule);
        if (rule == rules.end()) {
            engine::Log::format(engine::LogLevel::Warning, kLogTag,
                                "spawn tile at row %d, column %d names the unknown rule \"%s\"; it spawns by \"%s\"",
                                spawn.row, spawn.column, spawn.rule.c_str(), RULE_NAME[0].c_str());
            cellRule_[cellIndex(spawn.row, spawn.column)] = &initializationRule();
            continue;
        }
        // The cell borrows a pointer into the level data's rule map. init has to run again
        // whenever that map is reloaded, or the pointers would dangle.
        cellRule_[cellIndex(spawn.row, spawn.column)] = &rule->second;
    }

    AppPlatform::getInstance()->reportLog("gameId:" + std::to_string(M3GVar::_lvId));

    initColorArray_.clear();
    for (const s_drop_candy_mes& entry : initializationRule()) {
        // Entries without one of the six colours are skipped. Repeats are kept, so a colour listed
        // twice gets two chances in a draw.
        if (entry.color >= CANDY_COLOR_1 && entry.color <= CANDY_COLOR_6) initColorArray_.push_back(entry.color);
    }
}

const CtlSpawnRate::Rule& CtlSpawnRate::initializationRule() const {
    const CtlLevelData::RuleMap& rules = *CtlLevelData::getInstance()->getAllRules();
    auto rule = rules.find(RULE_NAME[0]);
    // Falls back to a shared empty rule, so callers can loop over the result or keep its address
    // without a null test.
    return rule == rules.end() ? kEmptyRule : rule->second;
}

void CtlSpawnRate::addExistColor(int32_t color) {
    // Colour 0 has a slot as well and adds to the total that favouredColor divides by.
    if (color >= 0 && color <= 6) ++existColor_[color];
}

void CtlSpawnRate::reduceExistColor(int32_t color) {
    if (color >= 0 && color <= 6) --existColor_[color];
}

int32_t CtlSpawnRate::getExistColor(int32_t color) const { return color >= 0 && color <= 6 ? existColor_[color] : 0; }

int32_t CtlSpawnRate::getRuleType(const std::string& ruleName) const {
    auto type = ruleTypes_.find(ruleName);
    if (type != ruleTypes_.end()) return type->second;
    auto fallback = ruleTypes_.find(RULE_NAME[0]);
    return fallback == ruleTypes_.end() ? 0 : fallback->second;
}

// The most frequent colour, while the board is balanced enough that none holds more than a
// quarter of the counted pieces; 0 otherwise.
CANDY_COLOR CtlSpawnRate::favouredColor() const {
    int32_t total = 0;
    int32_t most = 0;
    for (int32_t count : existColor_) {
        total += count;
        most = std::max(most, count);
    }
    // Counts of 0, 12, 12, 10, 10, 8 and 8 make 60; the top share is 0.2, so colour 1 is favoured.
    // With 20 of 60 the share is 0.33 and none is. Exactly a quarter still passes, and an empty
    // board stops before the division.
    if (total < 1 || static_cast<float>(most) / static_cast<float>(total) > kBalanceShare) return CANDY_COLOR_NONE;
    const auto first = std::find(existColor_.begin(), existColor_.end(), most);
    return static_cast<CANDY_COLOR>(first - existColor_.begin());
}

s_drop_candy_mes CtlSpawnRate::getSpawnCandyMes(const Rule& rule, bool balance) const {
    if (rule.empty()) return {CANDY_TYPE_NONE, CANDY_COLOR_NONE, 0, 0};
    const CANDY_COLOR favoured = balance ? favouredColor() : CANDY_COLOR_NONE;
    // The draw and the running sum must use the same weights, so both loops go through this one
    // function.
    auto effectiveWeight = [favoured](const s_drop_candy_mes& entry) {
        return entry.color == favoured ? entry.weight * 3 : entry.weight;
    };
    int64_t sum = 0;
    for (const s_drop_candy_mes& entry : rule) sum += effectiveWeight(entry);
    // Nothing to weigh: the first entry, rather than a draw from an empty range.
    if (sum < 1) return rule.front();

    // The sum is 64-bit and is capped to fit the draw. Starting at 1 keeps an entry of weight 0
    // from being picked.
    const int32_t r = ZelUtil::randomInt(1, static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)));
    int64_t running = 0;
    for (const s_drop_candy_mes& entry : rule) {
        running += effectiveWeight(entry);
        // With weights 30, 10 and 10, a draw of 35 passes over the first entry (30) and stops at
        // the second (40).
        if (running >= r) return entry;
    }
    return rule.back();
}

// Asks the controller of each limited kind whether another piece may come now; other kinds pass.
// createNow is set but not cleared here, so the caller has to hand in a fresh false for each
// entry.
bool CtlSpawnRate::allowedCandidate(const s_drop_candy_mes& entry, bool& createNow) const {
    switch (static_cast<int>(entry.type)) {
        case 7: return CtlCandyDoughnut::getInstance()->canCreateCandy();
        case 16: return CtlCandy16::getInstance()->canCreateCandy();
        case 17: return CtlCandy17::getInstance()->canCreateCandy();
        case 27:
            if (CtlCandy27::getInstance()->needCreateCandy()) {
                createNow = true;
                return true;
            }
            return CtlCandy27::getInstance()->canCreateCandy();
        default: return true;
    }
}

s_drop_candy_mes CtlSpawnRate::pickDropCandy(const engine::Vec2& pos) {
    const int index = cellIndex(pos);
    std::deque<s_drop_candy_mes>& guide = guideQueue_[index];
    if (!guide.empty()) {
        // A guided piece goes out as listed, without asking the kind controllers, and is used up
        // by this call.
        const s_drop_candy_mes next = guide.front();
        guide.pop_front();
        return next;
    }
    if (CtlGridMap::getInstance()->isContainAttr(pos, kFilbertSpawnAttr) &&
        CtlCandyFilbert::getInstance()->checkNeedCreateFilbert()) {
        return {CANDY_TYPE_FILBERT, CANDY_COLOR_NONE, 0, 0};
    }

    const Rule& rule = cellRule_[index] != nullptr ? *cellRule_[index] : kEmptyRule;
    // Most spawns hold back nothing and draw from the cell's rule as it stands; the entries left
    // are copied out only once a controller holds one back.
    Rule allowed;
    bool heldBack = false;
    for (size_t i = 0; i < rule.size(); ++i) {
        const s_drop_candy_mes& entry = rule[i];
        bool createNow = false;
        if (!allowedCandidate(entry, createNow)) {
            // For a rule A, B, C with B held back, this copies A, and C is appended later. It runs
            // at the first held-back entry, before the flag is set; a second run would bring
            // held-back entries into the list again.
            if (!heldBack) allowed.assign(rule.begin(), rule.begin() + static_cast<std::ptrdiff_t>(i));
            heldBack = true;
            continue;
        }
        // An urgent piece skips the weighted draw, whatever its weight.
        if (createNow) return entry;
        if (heldBack) allowed.push_back(entry);
    }
    const Rule& candidates = heldBack ? allowed : rule;
    // One special kind among the candidates turns balancing off. An empty list counts as all
    // normal, so the fallback below is drawn with balancing on.
    const bool balance = std::all_of(candidates.begin(), candidates.end(),
                                     [](const s_drop_candy_mes& entry) { return entry.type == CANDY_TYPE_NORMAL; });
    // When the cell has no rule or each entry was held back, the draw uses the "Initialization"
    // rule, whose entries do not pass through allowedCandidate.
    return getSpawnCandyMes(candidates.empty() ? initializationRule() : candidates, balance);
}

GameCandy* CtlSpawnRate::spawnDropCandy(const engine::Vec2& pos) {
    // These tests come before the pick because pickDropCandy may take a piece off the guide queue,
    // which would be lost if nothing were created.
    if (!onBoard(pos) || M3GVar::_IG_TileMap == nullptr) return nullptr;
    if (GameTile* tile = CtlGridMap::getInstance()->getTile(pos)) tile->playDropAni();
    const s_drop_candy_mes mes = pickDropCandy(pos);
    return M3GVar::_IG_TileMap->createCandy(pos, mes.type, mes.color, mes.data);
}

GameCandy* CtlSpawnRate::spawnInitCandy(const engine::Vec2& pos, const s_drop_candy_mes& mes) {
    if (!onBoard(pos) || M3GVar::_IG_TileMap == nullptr) return nullptr;
    const std::vector<s_forbidden> forbidden = CtlCandyIdel::getInstance()->getForbiddenInfos(pos);
    auto isForbidden = [&forbidden](CANDY_COLOR color) {
        return std::any_of(forbidden.begin(), forbidden.end(), [color](const s_forbidden& f) { return f.color == color; });
    };
    Rule candidates;
    candidates.reserve(initColorArray_.size());
    for (CANDY_COLOR color : initColorArray_) {
        // Each colour gets weight 1, so the draw is even apart from the balancing and repeated
        // colours.
        if (!isForbidden(color)) candidates.push_back({mes.type, color, mes.data, 1});
    }
    // With no candidates this yields a placeholder colour, which the next block replaces.
    CANDY_COLOR color = getSpawnCandyMes(candidates, true).color;
    if (candidates.empty()) {
        // Every colour completes a match here; the board's start-up check asks for a new fill.
        color = initColorArray_.empty()
                    ? CANDY_COLOR_1
                    : initColorArray_[ZelUtil::randomInt(0, static_cast<int32_t>(initColorArray_.size()) - 1)];
    }
    return M3GVar::_IG_TileMap->createCandy(pos, mes.type, color, mes.data);
}
