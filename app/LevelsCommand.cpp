// marlowen levels: the level designers' tools. "pack" turns a folder of level JSON files into the
// packed level files of one level set, through the game's own writer; "show" prints one level of
// a packed set as the game decodes it.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <regex>
#include <string>

#include "Commands.h"
#include "LevelSourceCheck.h"
#include "ProgramSettings.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Level/LevelCodec.h"
#include "Match3-Class/Level/LevelFiles.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "json/Json.h"

namespace marlowen {
namespace {

using json11::Json;

// A level file is a few kilobytes of JSON.
constexpr size_t kMaxLevelSourceBytes = size_t(1) << 20;

// CLI11 fills these fields while it parses the command line, and runPack reads them afterwards, so
// the defaults here stand for flags that were not given.
struct PackOptions {
    std::string jsonDir;
    std::string outDir;
    int set = 0;
    int first = 1;
    int last = 0;  // 0: the highest level file in the folder
};

struct ShowOptions {
    int set = 0;
    int level = 0;
};

// Throws instead of exiting, so the objects on the caller's stack are destroyed on the way out;
// runPack needs that to have PackSwitches put the switches back. The 1 is the exit code.
[[noreturn]] void fail(const std::string& message) {
    std::cerr << "marlowen levels: " << message << "\n";
    throw CLI::RuntimeError(1);
}

// The highest n of the files "levelNNNN.json" in the folder, 0 when there is none.
int highestLevelFile(const std::string& dir) {
    // The whole file name has to match, with exactly four digits: level0012.json counts as 12,
    // while level12.json and level0012.json.bak are passed over.
    static const std::regex name("level([0-9]{4})\\.json");
    int highest = 0;
    std::error_code error;
    // The walk uses error codes, not exceptions. A folder that cannot be opened gives 0, and an
    // error part way ends the loop with the highest number found so far.
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        std::smatch match;
        const std::string file = it->path().filename().string();
        std::error_code status;
        // An entry has its own error code, so one whose status cannot be read is skipped without
        // ending the walk.
        if (it->is_regular_file(status) && std::regex_match(file, match, name)) {
            highest = std::max(highest, std::stoi(match[1]));
        }
    }
    return highest;
}

// Restores the switches the pack run changes, also when it fails.
class PackSwitches {
public:
    // The initialiser list saves both switches before the body overwrites them, so the destructor
    // has the values from before the pack run.
    explicit PackSwitches(int set) : levelType_(M3GVar::_levelType), useZipFloor_(M3GVar::_useZipFloor) {
        M3GVar::_levelType = set;
        M3GVar::_useZipFloor = false;  // read the JSON sources while writing
    }
    ~PackSwitches() {
        M3GVar::_levelType = levelType_;
        M3GVar::_useZipFloor = useZipFloor_;
    }

private:
    int levelType_;
    bool useZipFloor_;
};

// Works in stages that must keep their order: settle the range, load the levels with the game's
// own loader, check the values in the JSON, and write last. A failure in an earlier stage leaves
// the output folder untouched.
void runPack(const PackOptions& pack) {
    std::error_code folderError;
    if (!std::filesystem::is_directory(pack.jsonDir, folderError)) fail("no level folder " + pack.jsonDir);
    // Gaps do not matter here: a folder holding level0001.json and level0007.json gives 7.
    const int last = pack.last > 0 ? pack.last : highestLevelFile(pack.jsonDir);
    if (last == 0) fail("no level files (levelNNNN.json) in " + pack.jsonDir);
    // The flags are range-checked by the parser, but the number found in the folder is not, and
    // first can still lie above it: --first 5 with level0003.json as the highest file stops here.
    if (pack.first < 1 || pack.first > last || last > LEVEL_MAX_ID) {
        fail("levels " + std::to_string(pack.first) + " to " + std::to_string(last) + " are not a range of 1 to " +
             std::to_string(LEVEL_MAX_ID));
    }

    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(pack.jsonDir);  // the level files are read as the shipped files
    // Must be a named object that lives to the end of the function, since both the loading below
    // and the writer depend on the set number and on reading JSON sources.
    PackSwitches switches(pack.set);
    // Every level of the range must read; the levels below it are packed as they come (a missing
    // file gives an empty level) because the index always starts at level 1.
    for (int id = pack.first; id <= last; ++id) {
        if (!CtlLevelData::getInstance()->initLvMesById(id)) {
            fail("level " + std::to_string(id) + ": " + CtlLevelData::levelFileName(id) + " is missing or broken");
        }
    }
    // Values the packed format cannot hold are refused before anything is written.
    std::string faults;
    // Starts at 1 and not at pack.first, because the lower levels go into the packed files too and
    // their values have to fit as well.
    for (int id = 1; id <= last; ++id) {
        const std::string name = CtlLevelData::levelFileName(id);
        // A level without a file has no values to check, so it adds no fault.
        if (!files.isFileExist(name)) continue;
        std::string parseError;
        // A parse failure is reported through parseError and not by an exception. The loop then
        // moves on, as there is no level object to check.
        const Json level = Json::parse(files.getStringFromFile(name, kMaxLevelSourceBytes), parseError);
        if (!parseError.empty()) {
            faults += "\n  level " + std::to_string(id) + " (" + name + "): not JSON: " + parseError;
            continue;
        }
        // Faults are collected over the whole range before stopping, so one run lists them for all
        // the levels and a designer need not repeat the pack for each.
        for (const std::string& fault : levelSourceFaults(level)) {
            faults += "\n  level " + std::to_string(id) + " (" + name + "): " + fault;
        }
    }
    if (!faults.empty()) fail("nothing was packed; these values do not fit the packed level format:" + faults);

    std::error_code error;
    std::filesystem::create_directories(pack.outDir, error);
    // The slash at the end is needed because the file names are appended to this string directly.
    const std::string out = std::filesystem::absolute(pack.outDir, error).string() + "/";
    // Has to exist before the writer is called and until its records are read below.
    engine::CapturingLog log;  // the writer logs why it stopped; the message passes that on
    if (level_encode_files(out + levelDataFileName(pack.set), out + levelIndexFileName(pack.set), last) != 0) {
        std::string reason = "the level files of set " + std::to_string(pack.set) + " could not be written to " + out;
        for (const engine::LogRecord& record : log.records()) {
            // Records under Error level are left out, so the message holds the reasons for the
            // failure and not the writer's progress lines.
            if (record.level >= engine::LogLevel::Error) reason += ": " + record.text;
        }
        fail(reason);
    }
    std::cout << "packed levels 1 to " << last << " of set " << pack.set << " into " << out
              << levelDataFileName(pack.set) << " and " << levelIndexFileName(pack.set) << "\n";
}

// Turns each entry into a short array, [type, color, data], with the weight as a fourth element
// when asked for. The enum values are written as plain integers.
Json dropCandyList(const std::vector<s_drop_candy_mes>& entries, bool withWeight) {
    Json::array list;
    for (const s_drop_candy_mes& e : entries) {
        Json::array entry{static_cast<int>(e.type), static_cast<int>(e.color), e.data};
        if (withWeight) entry.push_back(e.weight);
        list.push_back(entry);
    }
    return list;
}

// Reads the level that the last initLvMesById call loaded, so it must follow a successful load.
// Lists become arrays of small arrays whose element order is the one written here, for example
// [kind, count] for a goal.
Json levelJson(const CtlLevelData& level) {
    Json::array goals, portals, spawnTiles, guide;
    for (const s_win_condition& g : *level.getWinCondition()) goals.push_back(Json::array{static_cast<int>(g.kind), g.count});
    for (const s_portal& p : *level.getPortals()) {
        portals.push_back(Json::array{p.beginRow, p.beginColumn, p.endRow, p.endColumn, p.teleport});
    }
    for (const s_spawn_tile& s : *level.getSpawnTiles()) spawnTiles.push_back(Json::array{s.row, s.column, s.rule});
    for (const s_guide_spawn& g : *level.getguideSpawn()) {
        guide.push_back(Json::array{g.row, g.column, dropCandyList(g.candys, false)});
    }
    Json::object rules;
    for (const auto& [name, entries] : *level.getAllRules()) rules[name] = dropCandyList(entries, true);
    Json::array targets;
    // JSON numbers are held as int or double, so a float is printed with its exact widened value:
    // a stored 0.1 comes out as 0.10000000149011612. The ginger born rate below behaves the same
    // way.
    for (float t : *level.getScoreTargets()) targets.push_back(static_cast<double>(t));
    const s_ginger_mes& ginger = *level.getGingerMes();
    const s_filbert_mes& filbert = *level.getFilbertMes();
    // A json11 object is a sorted map, so the output has its keys in alphabetical order, candyMap
    // first, whatever the order here. Both maps are copied as flat arrays of LEVEL_CELL_COUNT
    // numbers.
    return Json::object{
        {"id", level.getLvId()},
        {"drop", level.isDropLevel()},
        {"time", level.isTimeLevel()},
        {"moveLimit", level.getMoveLimit()},
        {"scoreTargets", targets},
        {"goals", goals},
        {"tileMap", Json::array(level.getTileMap(), level.getTileMap() + LEVEL_CELL_COUNT)},
        {"candyMap", Json::array(level.getTileCandy(), level.getTileCandy() + LEVEL_CELL_COUNT)},
        {"portals", portals},
        {"spawnTiles", spawnTiles},
        {"rules", rules},
        {"ginger", Json::object{{"maxExist", ginger.maxExist}, {"bornRate", static_cast<double>(ginger.bornRate)}}},
        {"filbert",
         Json::object{{"minExist", filbert.minExist}, {"maxExist", filbert.maxExist}, {"minStep", filbert.minStep}}},
        {"guide", guide},
    };
}

// The resource root and the set number choose which files are read, so both are set before the
// level is loaded.
void runShow(const ShowOptions& show, const GlobalOptions& options) {
    engine::FileUtils::getInstance().setResourceRoot(options.assets);
    M3GVar::_levelType = show.set;
    CtlLevelData* level = CtlLevelData::getInstance();
    // Loads into the shared CtlLevelData instance that levelJson reads next; stopping on failure
    // keeps a level that did not load from being printed.
    if (!level->initLvMesById(show.level)) {
        fail("level " + std::to_string(show.level) + " of set " + std::to_string(show.set) + " could not be loaded from " +
             options.assets);
    }
    std::cout << levelJson(*level).dump() << "\n";
}

}  // namespace

// The option structs are shared pointers that the callbacks hold by value, because CLI11 writes to
// their fields and runs the callbacks after this function has returned. The global options are
// held by reference and must outlive the parse.
void addLevelsCommand(CLI::App& app, GlobalOptions& options) {
    CLI::App* levels = app.add_subcommand("levels", "level tools: pack level JSON files, show a packed level");
    // Exactly one of pack and show has to be given.
    levels->require_subcommand(1);
    // Lets options unknown to this subcommand, such as the program's asset folder, be handled by
    // the parent command.
    levels->fallthrough();

    auto pack = std::make_shared<PackOptions>();
    CLI::App* packCommand = levels->add_subcommand(
        "pack", "write levels<T>.png and levelsIndex<T>.png from the files levelNNNN.json of a folder");
    packCommand->add_option("--json", pack->jsonDir, "folder of the level JSON files")->required();
    packCommand->add_option("--set", pack->set, "level set number T")
        ->required()
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    packCommand->add_option("--out", pack->outDir, "folder to write the two files into")->required();
    packCommand->add_option("--first", pack->first,
                            "first level that must have a file (levels below it are packed from what is there)")
        ->capture_default_str()
        ->check(CLI::Range(1, LEVEL_MAX_ID));
    // The check refuses 0, so a 0 in the field can only mean that the flag was not given.
    packCommand->add_option("--last", pack->last, "last level to pack (default: the highest file)")
        ->check(CLI::Range(1, LEVEL_MAX_ID));
    packCommand->fallthrough();
    packCommand->callback([pack, &options] {
        // The settings go in first; PackSwitches then sets its two switches on top of them, so its
        // values hold during the pack.
        applyProgramSettings(options.assets, options.data, options.settings);
        runPack(*pack);
    });

    auto show = std::make_shared<ShowOptions>();
    CLI::App* showCommand = levels->add_subcommand("show", "print one level of a packed level set as JSON");
    showCommand->fallthrough();
    showCommand->add_option("--set", show->set, "level set number T")
        ->required()
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    // The upper end is open, unlike for pack: whether the set has the level is found out by the
    // load in runShow.
    showCommand->add_option("--level", show->level, "level number")->required()->check(CLI::Range(1, std::numeric_limits<int>::max()));
    showCommand->callback([show, &options] {
        applyProgramSettings(options.assets, options.data, options.settings);
        runShow(*show, options);
    });
}

}  // namespace marlowen
