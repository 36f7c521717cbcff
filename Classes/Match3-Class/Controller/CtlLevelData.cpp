/*
 * Fills one shared record with the data of a single level, from either a JSON file or a packed
 * binary record. initLvMesById maps the requested number to a stored level, empties the record,
 * reads the guide spawns from their own file and then takes one of the two routes, as
 * M3GVar::_useZipFloor says. loadLevelJson reads the members by name, while setLevelData unpacks
 * bit fields into the same containers. Both routes rely on the record having been emptied first,
 * since they append to lists and write only the map words they have.
 */
#include "Match3-Class/Controller/CtlLevelData.h"

#include <algorithm>
#include <cstdio>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Level/LevelCodec.h"
#include "Match3-Class/Level/LevelFiles.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "json/Json.h"

namespace {

using json11::Json;

constexpr const char* kLogTag = "CtlLevelData";
constexpr int kColumns = 9;
constexpr int kRows = 10;
constexpr float kDefaultScoreTargets[3] = {3000.0f, 5000.0f, 8000.0f};

bool onBoard(int32_t row, int32_t column) { return row >= 0 && row < kRows && column >= 0 && column < kColumns; }

// The level files' flag rule: only the texts "0" and "false" are false; any other text, the empty
// text and a member that is missing or not a text are true.
bool flagFromText(const Json& value) {
    const std::string& text = value.string_value();
    return text != "0" && text != "false";
}

// An empty text and a text that does not parse both end as a null Json, on which every lookup
// gives null, 0 or an empty list. Callers can therefore read members without checking first.
Json parseFile(const std::string& name) {
    const std::string text = engine::FileUtils::getInstance().getStringFromFile(name);
    if (text.empty()) return Json();
    std::string error;
    Json root = Json::parse(text, error);
    if (!error.empty()) {
        engine::Log::format(engine::LogLevel::Error, kLogTag, "%s does not parse: %s", name.c_str(), error.c_str());
    }
    return root;
}

// Guide candies carry no weight and get 0; entries of a spawn rule are read with theirs.
s_drop_candy_mes dropCandyFromJson(const Json& entry, bool withWeight) {
    return {static_cast<CANDY_TYPE>(entry["type"].int_value()), static_cast<CANDY_COLOR>(entry["color"].int_value()),
            entry["data"].int_value(), withWeight ? entry["weight"].int_value() : 0};
}

// Row r of the list fills words r * 9 onward; rows past 10 and entries past 9 are not part of
// the board and are left out.
void wordsFromRows(const Json& rows, int32_t* words) {
    const Json::array& list = rows.array_items();
    for (size_t r = 0; r < list.size() && r < kRows; ++r) {
        const Json::array& row = list[r].array_items();
        if (row.size() > kColumns) {
            engine::Log::format(engine::LogLevel::Warning, kLogTag, "map row %zu has %zu entries; the rest are left out",
                                r, row.size());
        }
        for (size_t c = 0; c < row.size() && c < kColumns; ++c) words[r * kColumns + c] = row[c].int_value();
    }
    if (list.size() > kRows) {
        engine::Log::format(engine::LogLevel::Warning, kLogTag, "map has %zu rows; the rest are left out", list.size());
    }
}

void warnOffBoard(const char* what, int32_t row, int32_t column) {
    engine::Log::format(engine::LogLevel::Warning, kLogTag, "%s at row %d, column %d is off the board; left out", what,
                        row, column);
}

}  // namespace

CtlLevelData* CtlLevelData::getInstance() {
    static CtlLevelData instance;
    return &instance;
}

CtlLevelData::CtlLevelData() = default;

// Ids past LEVEL_MAX_ID are folded into 300..1599 and their last digit is swapped through a
// permutation, so ten neighbouring ids still give ten different levels. An id of 2000 past the
// limit gives 1700 % 1300 + 300 = 700, then 703.
int32_t CtlLevelData::mapLevelId(int32_t lvId) {
    if (lvId <= LEVEL_MAX_ID) return lvId;
    static constexpr int32_t kLastDigit[10] = {3, 9, 4, 0, 6, 1, 7, 2, 5, 8};
    const int32_t level = (lvId - 300) % 1300 + 300;
    return level - level % 10 + kLastDigit[level % 10];
}

std::string CtlLevelData::levelFileName(int32_t lvId) {
    char name[32];
    // Pads to four digits, so 7 gives level0007.json; the buffer holds any 32-bit id.
    std::snprintf(name, sizeof name, "level%04d.json", lvId);
    return name;
}

bool CtlLevelData::initLvMesById(int32_t lvId) {
    const int32_t id = mapLevelId(lvId);
    // Has to come before the guide spawns are loaded, because it clears them too. It also sets
    // lvId_ to -1, which the packed route below reads as "no level loaded".
    freeMemory();
    loadGuideSpawns(id);
    if (M3GVar::_useZipFloor) {
        level_decode_process(id);
        return lvId_ != -1;
    }
    return loadLevelJson(id);
}

void CtlLevelData::freeMemory() {
    lvId_ = -1;
    timeLevel_ = false;
    dropLevel_ = false;
    moveLimit_ = 0;
    scoreTargets_.clear();
    std::fill(std::begin(tileMap_), std::end(tileMap_), 0);
    std::fill(std::begin(tileCandy_), std::end(tileCandy_), 0);
    winConditions_.clear();
    portals_.clear();
    spawnTiles_.clear();
    guideSpawns_.clear();
    rules_.clear();
    filbert_ = {};
    ginger_ = {};
}

void CtlLevelData::loadGuideSpawns(int32_t lvId) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    std::string name = "guide" + std::to_string(M3GVar::_levelType) + ".json";
    // A guide file for the current level type wins over the common one as a whole; the two are not
    // merged.
    if (!files.isFileExist(name)) name = "guide.json";
    const Json root = parseFile(name);
    for (const Json& entry : root["lv" + std::to_string(lvId)].array_items()) {
        s_guide_spawn spawn{entry["y"].int_value(), entry["x"].int_value(), {}};
        if (!onBoard(spawn.row, spawn.column)) {
            warnOffBoard("guide spawn", spawn.row, spawn.column);
            continue;
        }
        for (const Json& candy : entry["candys"].array_items()) spawn.candys.push_back(dropCandyFromJson(candy, false));
        guideSpawns_.push_back(std::move(spawn));
    }
}

// A file that cannot be read still leaves a filled record: the id is set, both flags are true, the
// targets are the defaults and the lists are empty. Only the return value and the log tell the
// caller.
bool CtlLevelData::loadLevelJson(int32_t lvId) {
    const std::string name = levelFileName(lvId);
    const Json root = parseFile(name);
    const bool read = root.is_object();
    if (!read) engine::Log::format(engine::LogLevel::Warning, kLogTag, "level file %s not read", name.c_str());

    lvId_ = lvId;
    dropLevel_ = flagFromText(root["drop"]);
    timeLevel_ = flagFromText(root["isTime"]);
    moveLimit_ = root["moveLimit"].int_value();
    for (const Json& target : root["scoreTargets"].array_items()) {
        if (scoreTargets_.size() == 3) break;
        scoreTargets_.push_back(static_cast<float>(target.int_value()));
    }
    // Needed before anything indexes the targets by star.
    padScoreTargets();

    for (const auto& [ruleName, entries] : root["ruleDefinitions"].object_items()) {
        std::vector<s_drop_candy_mes>& rule = rules_[ruleName];
        for (const Json& entry : entries.array_items()) rule.push_back(dropCandyFromJson(entry, true));
    }
    for (const Json& tile : root["spawnTiles"].array_items()) {
        s_spawn_tile spawn{tile["y"].int_value(), tile["x"].int_value(), tile["rule"].string_value()};
        if (!onBoard(spawn.row, spawn.column)) {
            warnOffBoard("spawn tile", spawn.row, spawn.column);
            continue;
        }
        spawnTiles_.push_back(std::move(spawn));
    }

    const Json& ginger = root["gingerMes"];
    ginger_ = {ginger["maxExist"].int_value(), static_cast<float>(ginger["bornRate"].number_value())};
    const Json& filbert = root["filbertMes"];
    filbert_ = {filbert["minExist"].int_value(), filbert["maxExist"].int_value(), filbert["minStep"].int_value()};

    // Each goal is a pair of kind and count; a missing element reads as 0.
    for (const Json& goal : root["winCondition"].array_items()) {
        winConditions_.push_back({static_cast<WIN_CANDY>(goal[0].int_value()), goal[1].int_value()});
    }
    wordsFromRows(root["tileMap"], tileMap_);
    wordsFromRows(root["tileCandy"], tileCandy_);

    for (const Json& entry : root["portals"].array_items()) {
        const Json& begin = entry[0];
        const Json& end = entry[1];
        s_portal portal{begin[0].int_value(), begin[1].int_value(), end[0].int_value(), end[1].int_value(),
                        flagFromText(entry[2])};
        // Both ends must lie on the board, or the whole portal is dropped; the warning names the
        // begin cell even when the end is the one outside.
        if (!onBoard(portal.beginRow, portal.beginColumn) || !onBoard(portal.endRow, portal.endColumn)) {
            warnOffBoard("portal", portal.beginRow, portal.beginColumn);
            continue;
        }
        portals_.push_back(portal);
    }
    return read;
}

// A level needs three score targets; the missing ones take the writer's defaults.
void CtlLevelData::padScoreTargets() {
    // Filled by position: a file with the single target 4000 ends up with 4000, 5000 and 8000.
    for (size_t i = scoreTargets_.size(); i < 3; ++i) scoreTargets_.push_back(kDefaultScoreTargets[i]);
}

int CtlLevelData::setLevelData(const s_level_cfg* cfg) {
    // The guide spawns come from a separate file and are loaded before the level, so they are
    // carried across the clearing.
    std::vector<s_guide_spawn> guides = std::move(guideSpawns_);
    freeMemory();
    guideSpawns_ = std::move(guides);
    if (cfg == nullptr || !level_cfg_check(*cfg)) {
        engine::Log::write(engine::LogLevel::Error, kLogTag, "packed level record out of bounds; record emptied");
        // A rejected record leaves nothing behind, guides included, and lvId_ stays -1, so
        // initLvMesById reports failure.
        guideSpawns_.clear();
        return 0;
    }

    // The low 13 bits are the id, bit 13 the drop flag and bit 14 the time flag: 0x2065 is level
    // 101, a drop level without the time flag.
    lvId_ = cfg->header & 0x1FFF;
    dropLevel_ = (cfg->header >> 13) & 1;
    timeLevel_ = (cfg->header >> 14) & 1;
    moveLimit_ = cfg->moveLimit;
    for (uint16_t target : cfg->scoreTargets) scoreTargets_.push_back(static_cast<float>(target));

    for (int i = 0; i < cfg->ruleCount; ++i) {
        const s_rule_cfg& packed = cfg->rules[i];
        // The low four bits of the head pick the name and the bits above count the entries, so
        // 0x32 is RULE_NAME[2] with three entries.
        const std::string& name = RULE_NAME[packed.head & 0xF];
        if (rules_.count(name) != 0) continue;  // a later definition of the same name is dropped
        std::vector<s_drop_candy_mes>& rule = rules_[name];
        for (int e = 0; e < (packed.head >> 4); ++e) {
            const uint8_t* entry = packed.entries[e];
            rule.push_back({static_cast<CANDY_TYPE>(entry[0]), static_cast<CANDY_COLOR>(entry[1]), entry[2], entry[3]});
        }
    }
    for (int i = 0; i < cfg->spawnCount; ++i) {
        const s_spawn_cfg& spawn = cfg->spawns[i];
        spawnTiles_.push_back({spawn.row, spawn.column, RULE_NAME[spawn.rule & 0x1F]});
    }

    // Parameter records count by position; the number stored with each is not looked at.
    if (cfg->paramCount > 0) {
        // Five bits of maximum, then the rate in hundredths: 1603 = 50 x 32 + 3 gives 3 and 0.5.
        // Without the record both stay 0.
        const uint16_t value = cfg->params[0].value;
        ginger_ = {value & 0x1F, static_cast<float>(value >> 5) / 100.0f};
    }
    if (cfg->paramCount > 1) {
        // Fields of 5, 5 and 6 bits, in the order minimum, maximum, minimum step: 5249 = 5 x 1024
        // + 4 x 32 + 1 gives 1, 4 and 5.
        const uint16_t value = cfg->params[1].value;
        filbert_ = {value & 0x1F, (value >> 5) & 0x1F, (value >> 10) & 0x3F};
    }

    for (int pair = 0; pair < LEVEL_CFG_GOAL_BYTES / 2; ++pair) {
        // Kind and count alternate in the bytes; a count of 0 marks an empty slot.
        const uint8_t count = cfg->goals[2 * pair + 1];
        if (count != 0) winConditions_.push_back({static_cast<WIN_CANDY>(cfg->goals[2 * pair]), count});
    }
    map_decode(&cfg->tileMap, tileMap_);
    map_decode(&cfg->candyMap, tileCandy_);

    for (int i = 0; i < cfg->portalCount; ++i) {
        const uint16_t word = cfg->portals[i];
        // One flag bit per portal, lowest bit first: portal 10 uses bit 2 of byte 1.
        const bool teleport = (cfg->portalFlags[i / 8] >> (i % 8)) & 1;
        // The low byte is the begin cell and the high byte the end cell, with the upper half of
        // each byte first, matching the order of the JSON pairs: 0x4321 gives 2, 1 and 4, 3.
        portals_.push_back({(word >> 4) & 0xF, word & 0xF, (word >> 12) & 0xF, (word >> 8) & 0xF, teleport});
    }
    return 1;
}
