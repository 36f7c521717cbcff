/*
 * Checks a level's JSON source against the ranges and list sizes the level format can hold, and
 * returns one message per misfit. `run` goes through the keys in a fixed order, and small helpers
 * test each value and add to a shared fault list, so one pass reports many problems rather than
 * stopping at the first. Absent keys pass throughout, since json11 gives a null value for a
 * missing key and the helpers accept null.
 */
#include "LevelSourceCheck.h"

#include <cmath>

#include "Match3-Class/Level/LevelCodec.h"

namespace marlowen {
namespace {

using json11::Json;

constexpr int kRows = 10;
constexpr int kColumns = 9;
// A goal is a kind and a count, each limited to 255, so it takes two of the goal bytes.
constexpr int kMaxGoals = LEVEL_CFG_GOAL_BYTES / 2;

class SourceChecker {
public:
    std::vector<std::string> run(const Json& level) {
        // Nothing below can be looked up in a non-object, so this is the sole fault returned.
        if (!level.is_object()) return {"the file is not a JSON object"};
        text(level, "drop");
        text(level, "isTime");
        integer(level["moveLimit"], "\"moveLimit\"", 0, 255);
        scoreTargets(level["scoreTargets"]);
        goals(level["winCondition"]);
        map(level["tileMap"], "\"tileMap\"");
        map(level["tileCandy"], "\"tileCandy\"");
        rules(level["ruleDefinitions"]);
        spawnTiles(level["spawnTiles"]);
        portals(level["portals"]);
        const Json& ginger = level["gingerMes"];
        // False for an absent object as well, so its fields are looked at only when it is there.
        if (object(ginger, "\"gingerMes\"")) {
            integer(ginger["maxExist"], "\"gingerMes\".\"maxExist\"", 0, 31);
            number(ginger["bornRate"], "\"gingerMes\".\"bornRate\"", 0, 20.47);
        }
        const Json& filbert = level["filbertMes"];
        if (object(filbert, "\"filbertMes\"")) {
            integer(filbert["minExist"], "\"filbertMes\".\"minExist\"", 0, 31);
            integer(filbert["maxExist"], "\"filbertMes\".\"maxExist\"", 0, 31);
            integer(filbert["minStep"], "\"filbertMes\".\"minStep\"", 0, 63);
        }
        return faults_;
    }

private:
    // Messages read as key, "must be", then the rule: "moveLimit" must be an integer of 0 to 255.
    void fault(const std::string& key, const std::string& what) { faults_.push_back(key + " must be " + what); }

    static std::string range(double min, double max) {
        // Whole bounds print without decimals, others as `std::to_string` gives them: 0 and 20.47
        // become "0 to 20.470000".
        auto whole = [](double v) {
            return v == std::floor(v) ? std::to_string(static_cast<long long>(v)) : std::to_string(v);
        };
        return whole(min) + " to " + whole(max);
    }

    // Absent values keep the reader's defaults; present ones must fit.
    void integer(const Json& value, const std::string& key, long long min, long long max) {
        if (value.is_null()) return;
        // JSON numbers are compared as doubles, so 12.0 counts as an integer and 12.5 does not.
        const bool whole = value.is_number() && std::isfinite(value.number_value()) &&
                           value.number_value() == std::floor(value.number_value());
        if (!whole || value.number_value() < static_cast<double>(min) || value.number_value() > static_cast<double>(max)) {
            fault(key, "an integer of " + range(static_cast<double>(min), static_cast<double>(max)));
        }
    }

    void number(const Json& value, const std::string& key, double min, double max) {
        if (value.is_null()) return;
        // The range test is negated as a whole so that a NaN, which fails both comparisons, is
        // reported too.
        if (!value.is_number() || !(value.number_value() >= min && value.number_value() <= max)) {
            fault(key, "a number of " + range(min, max));
        }
    }

    void text(const Json& level, const char* key) {
        // Takes strings only: a bare number 1 is a fault.
        if (!level[key].is_null() && !level[key].is_string()) fault(std::string("\"") + key + "\"", "a text (\"0\" or \"1\")");
    }

    // True only when there is a list to walk. Absent and misfitting values both give false, but
    // only the misfit leaves a fault, so callers just return.
    bool list(const Json& value, const std::string& key, size_t most) {
        if (value.is_null()) return false;
        if (!value.is_array() || value.array_items().size() > most) {
            fault(key, "an array of at most " + std::to_string(most) + " entries");
            return false;
        }
        return true;
    }

    bool object(const Json& value, const std::string& key) {
        if (value.is_null()) return false;
        if (!value.is_object()) {
            fault(key, "an object");
            return false;
        }
        return true;
    }

    // Names an entry for a message, counting from 0: the third portal is "portals"[2].
    static std::string at(const std::string& key, size_t index) { return key + "[" + std::to_string(index) + "]"; }

    void scoreTargets(const Json& targets) {
        if (!list(targets, "\"scoreTargets\"", 3)) return;
        for (size_t i = 0; i < targets.array_items().size(); ++i) integer(targets[i], at("\"scoreTargets\"", i), 0, 65535);
    }

    void goals(const Json& goals) {
        if (!list(goals, "\"winCondition\"", kMaxGoals)) return;
        for (size_t i = 0; i < goals.array_items().size(); ++i) {
            const Json& goal = goals[i];
            if (!goal.is_array() || goal.array_items().size() != 2) {
                fault(at("\"winCondition\"", i), "a pair [kind, count]");
                // A malformed goal has no kind or count to test; the goals after it are still
                // checked.
                continue;
            }
            integer(goal[0], at("\"winCondition\"", i) + " kind", 0, 255);
            // Unlike the kind, a count starts at 1: a goal of zero pieces is refused.
            integer(goal[1], at("\"winCondition\"", i) + " count", 1, 255);
        }
    }

    void map(const Json& rows, const std::string& key) {
        if (rows.is_null()) return;
        // Fewer rows, or shorter rows, than the full board are accepted. The loop stops at the
        // first row that does not fit.
        bool shaped = rows.is_array() && rows.array_items().size() <= kRows;
        for (size_t r = 0; shaped && r < rows.array_items().size(); ++r) {
            shaped = rows[r].is_array() && rows[r].array_items().size() <= kColumns;
        }
        // A wrong shape gives one fault for the whole map and skips its cells. The text spells out
        // the limits, so it has to change along with `kRows` and `kColumns`.
        if (!shaped) return fault(key, "at most 10 rows of at most 9 words");
        for (size_t r = 0; r < rows.array_items().size(); ++r) {
            for (size_t c = 0; c < rows[r].array_items().size(); ++c) {
                // Each cell is a whole 32-bit word and may be negative.
                integer(rows[r][c], key + "[" + std::to_string(r) + "][" + std::to_string(c) + "]", INT32_MIN, INT32_MAX);
            }
        }
    }

    void rules(const Json& rules) {
        if (!object(rules, "\"ruleDefinitions\"")) return;
        // Too many rules is reported without returning, so the entries of all the rules are still
        // checked.
        if (rules.object_items().size() > LEVEL_CFG_MAX_RULES) {
            fault("\"ruleDefinitions\"", "at most " + std::to_string(LEVEL_CFG_MAX_RULES) + " rules");
        }
        for (const auto& [name, entries] : rules.object_items()) {
            const std::string key = "\"ruleDefinitions\".\"" + name + "\"";
            if (!list(entries, key, LEVEL_CFG_MAX_RULE_ENTRIES)) continue;
            for (size_t i = 0; i < entries.array_items().size(); ++i) {
                for (const char* field : {"type", "color", "data", "weight"}) {
                    integer(entries[i][field], at(key, i) + ".\"" + field + "\"", 0, 255);
                }
            }
        }
    }

    void spawnTiles(const Json& tiles) {
        if (!list(tiles, "\"spawnTiles\"", LEVEL_CFG_MAX_SPAWN_TILES)) return;
        for (size_t i = 0; i < tiles.array_items().size(); ++i) {
            // `x` is the column, 0 to 8, and `y` the row, 0 to 9.
            integer(tiles[i]["x"], at("\"spawnTiles\"", i) + ".\"x\"", 0, kColumns - 1);
            integer(tiles[i]["y"], at("\"spawnTiles\"", i) + ".\"y\"", 0, kRows - 1);
        }
    }

    void portals(const Json& portals) {
        if (!list(portals, "\"portals\"", LEVEL_CFG_MAX_PORTALS)) return;
        for (size_t i = 0; i < portals.array_items().size(); ++i) {
            for (size_t end = 0; end < 2; ++end) {
                const std::string key = at("\"portals\"", i) + (end == 0 ? " entrance" : " exit");
                // A portal is a pair of ends, entrance then exit, each written row first: [[2, 3],
                // [7, 3]] leads from row 2 to row 7 in column 3. Spawn tiles name their
                // coordinates instead.
                integer(portals[i][end][0], key + " row", 0, kRows - 1);
                integer(portals[i][end][1], key + " column", 0, kColumns - 1);
            }
        }
    }

    std::vector<std::string> faults_;
};

}  // namespace

// A new checker for each call keeps one level's faults out of the next one's list.
std::vector<std::string> levelSourceFaults(const Json& level) { return SourceChecker().run(level); }

}  // namespace marlowen
