/*
 * Converts a day between its members and a comma-separated string whose last three positions are
 * lists, with "|" between items and "*" between the pieces of an item. Reading clears the day and
 * then fills it by position; writing formats the same positions in the same order, so the two
 * sides must change together. The placement counters share one lookup that strips the three
 * separators from the name, since a name holding one would shift the pieces when the string is
 * read back.
 */
#include "kestrow_sdk/KestRowClass/Statistics/GTDataDay.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "kestrow_sdk/KestRowClass/Tool/StringUtils.h"

namespace gtuser2 {

namespace {

// Positions 0 to 10 are single values, 11 the levels, 12 the placements and 13 the interrupted
// levels. If toJsonString wrote another number of pieces, init would turn its output into an empty
// day.
constexpr size_t kDayPieces = 14;

// Items joined by "|", or "N" for none.
template <typename Items, typename Write>
std::string joinedOrN(const Items& items, Write write) {
    std::string text;
    for (const auto& item : items) {
        if (!text.empty()) text += '|';
        text += write(item);
    }
    // The "N" keeps an empty list from leaving its position blank; listItems turns it back into no
    // items.
    return text.empty() ? "N" : text;
}

// The pieces of a list position: its items split at "*"; none for "N".
std::vector<std::vector<std::string>> listItems(const std::string& piece) {
    // "3*1*40|4*2*15" becomes {"3","1","40"} and {"4","2","15"}.
    std::vector<std::vector<std::string>> items;
    if (piece == "N") return items;
    for (const std::string& item : split1(piece, "|")) {
        if (!item.empty()) items.push_back(split1(item, "*"));
    }
    return items;
}

}  // namespace

GTDataDay* GTDataDay::create() {
    auto* day = new (std::nothrow) GTDataDay();
    if (day == nullptr || !day->init()) {
        delete day;
        return nullptr;
    }
    day->autorelease();
    return day;
}

GTDataDay* GTDataDay::create(const std::string& dayString) {
    auto* day = new (std::nothrow) GTDataDay();
    if (day == nullptr || !day->init(dayString)) {
        delete day;
        return nullptr;
    }
    day->autorelease();
    return day;
}

bool GTDataDay::init() {
    loggedIn = false;
    playSeconds = uses = levelStarts = levelWins = levelFails = levelReplays = levelQuits = 0;
    levels.clear();
    interruptedLevels.clear();
    placements.clear();
    paySum = 0.0f;
    payCount = gemsSpent = 0;
    return true;
}

bool GTDataDay::init(const std::string& dayString) {
    init();
    const std::vector<std::string> pieces = split1(dayString, ",");
    // A wrong piece count still returns true, so create hands back the cleared day rather than
    // null.
    if (pieces.size() != kDayPieces) return true;
    loggedIn = string2Int(pieces[0]) == 1;
    playSeconds = string2Int(pieces[1]);
    uses = string2Int(pieces[2]);
    levelStarts = string2Int(pieces[3]);
    levelWins = string2Int(pieces[4]);
    levelFails = string2Int(pieces[5]);
    levelReplays = string2Int(pieces[6]);
    levelQuits = string2Int(pieces[7]);
    paySum = string2Float(pieces[8]);
    payCount = string2Int(pieces[9]);
    gemsSpent = string2Int(pieces[10]);
    for (const auto& item : listItems(pieces[11])) {
        // An item short of its pieces comes only from damaged data: it is skipped.
        if (item.size() < 2) continue;
        // Only an item of exactly three pieces carries seconds: "7*1*35" is level 7, won, 35
        // seconds, while "7*1" gets 0 seconds.
        levels.push_back({string2Int(item[0]), string2Int(item[1]), item.size() == 3 ? string2Int(item[2]) : 0});
    }
    for (const auto& item : listItems(pieces[12])) {
        if (item.size() < 6) continue;
        // Keyed by name, so the later of two items with the same name replaces the earlier one.
        placements[item[0]] = {item[0], string2Int(item[1]), string2Int(item[2]), string2Int(item[3]),
                               string2Int(item[4]), string2Int(item[5])};
    }
    for (const auto& item : listItems(pieces[13])) {
        if (item.size() < 2) continue;
        interruptedLevels.push_back({string2Int(item[0]), string2Int(item[1]), 0});
    }
    return true;
}

std::string GTDataDay::_levelListToString() const {
    return joinedOrN(levels, [](const LevelInfo& level) {
        return format("%d*%d*%d", level.levelId, level.finishState, level.seconds);
    });
}

std::string GTDataDay::_placementMapToString() const {
    return joinedOrN(placements, [](const auto& entry) {
        const AdPlacement& p = entry.second;
        return format("%s*%d*%d*%d*%d*%d", p.name.c_str(), p.shouldDisplay, p.netShouldDisplay, p.displayed,
                      p.clicked, p.kestrowDisplayed);
    });
}

std::string GTDataDay::_interruptedLeveltoString() const {
    return joinedOrN(interruptedLevels,
                     [](const LevelInfo& level) { return format("%d*%d", level.levelId, level.finishState); });
}

std::string GTDataDay::toJsonString() const {
    if (!loggedIn) return "";
    // The leading 1 is fixed because a day not logged in has already returned. The list texts are
    // temporaries that live until the whole call ends, so their c_str() pointers stay valid while
    // it formats.
    return format("1,%d,%d,%d,%d,%d,%d,%d,%.3f,%d,%d,%s,%s,%s", playSeconds, uses, levelStarts, levelWins,
                  levelFails, levelReplays, levelQuits, static_cast<double>(paySum), payCount, gemsSpent,
                  _levelListToString().c_str(), _placementMapToString().c_str(),
                  _interruptedLeveltoString().c_str());
}

// "a|b" and "ab" both give "ab", so names that differ only in separators share one set of
// counters.
std::string GTDataDay::_checkPlacementName(const std::string& name) {
    return replace(replace(replace(name, "*", ""), "|", ""), ",", "");
}

GTDataDay::AdPlacement& GTDataDay::placement(const std::string& name) {
    const std::string cleaned = _checkPlacementName(name);
    // Without this, toJsonString would return "" for a day that saw nothing but ad events, and its
    // counts would be lost.
    loginGame();
    AdPlacement& entry = placements[cleaned];
    entry.name = cleaned;
    return entry;
}

void GTDataDay::shouldDisplayPlacement(const std::string& name) { ++placement(name).shouldDisplay; }

void GTDataDay::netShouldDisplayPlacement(const std::string& name) { ++placement(name).netShouldDisplay; }

// Even with nothing to undo, the lookup marks the day logged in and leaves a zeroed entry for a
// new name.
void GTDataDay::cancelDisplayPlacement(const std::string& name) {
    AdPlacement& entry = placement(name);
    if (entry.shouldDisplay > 0) --entry.shouldDisplay;
}

void GTDataDay::hasDisplayPlacement(const std::string& name) { ++placement(name).displayed; }

void GTDataDay::clickPlacement(const std::string& name) { ++placement(name).clicked; }

void GTDataDay::kestrowDisplayPlacement(const std::string& name) { ++placement(name).kestrowDisplayed; }

}  // namespace gtuser2
