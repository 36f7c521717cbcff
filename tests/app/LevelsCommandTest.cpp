// The level tools run as the program itself: pack the sample level set, show its levels.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "json/Json.h"

namespace {

using json11::Json;
namespace fs = std::filesystem;

// Runs the pack and show commands as a separate process and compares what they write with the JSON
// sources and the packed files in the tree. Packing is checked byte for byte against the packed
// files; showing is checked against an expectation built here directly from the source JSON,
// without the program's own reader. The remaining tests feed in bad ranges, values, and links, and
// expect exit status 1 and no packed result. Each test works in its own temporary folder, which
// also takes the program's stderr.
const std::string kSource = MARLOWEN_SOURCE_DIR;
const std::string kSampleLevels = kSource + "/tools/levels/24";
const std::string kAssets = kSource + "/assets";

// The status stays -1 when the program could not be started or did not exit normally, so it cannot
// pass for an exit code.
struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Binary mode keeps packed files byte for byte. A file that cannot be opened gives an empty text,
// not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LevelsCommandTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/levels_command_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Keeps the streams apart, since stdout has to parse as JSON on its own. A pipe carries one of
    // them, so stderr goes to a file, which each run overwrites and which is read after the
    // program has ended.
    RunResult marlowen(const std::string& arguments) {
        const std::string errFile = dir_ + "/stderr.txt";
        const std::string command = std::string(MARLOWEN_BIN) + " " + arguments + " 2>" + errFile;
        RunResult run;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return run;
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.err = readFile(errFile);
        return run;
    }

    std::string dir_;
};

// Counts up from 1 and stops at the first missing file, so the ids have no gaps. The tests rely on
// this: the size plus 1 is the first id outside the set.
std::vector<int> sampleLevelIds() {
    std::vector<int> ids;
    for (int id = 1;; ++id) {
        char name[32];
        std::snprintf(name, sizeof name, "/level%04d.json", id);
        if (!fs::exists(kSampleLevels + name)) break;
        ids.push_back(id);
    }
    return ids;
}

Json parseText(const std::string& text) {
    std::string error;
    Json value = Json::parse(text, error);
    EXPECT_TRUE(error.empty()) << error;
    return value;
}

// The sources write their switches as texts. Everything except "0" and "false" counts as true, and
// so does a missing key, which reads as an empty text.
bool flag(const Json& text) { return text.string_value() != "0" && text.string_value() != "false"; }

// The 90 words of a source map, rows of up to nine words.
Json::array flatMap(const Json& rows) {
    // 90 words are ten rows of nine. A short row leaves zeros at its end and does not shift the
    // next one: row 2, column 3 is word 2 * 9 + 3 = 21.
    Json::array words(90, Json(0));
    for (size_t r = 0; r < rows.array_items().size(); ++r) {
        const Json::array& row = rows[r].array_items();
        for (size_t c = 0; c < row.size(); ++c) words[r * 9 + c] = row[c];
    }
    return words;
}

// What "show" must print for a source level, read from the source by the file rules.
Json expectedShow(int id, const Json& src, const Json& guideFile) {
    Json::array goals, portals, spawns, guide;
    for (const Json& g : src["winCondition"].array_items()) goals.push_back(g);
    for (const Json& p : src["portals"].array_items()) {
        // A source portal is two pairs and a switch, [[a, b], [c, d], "1"]; it is shown as one
        // flat list of five, with the switch as a boolean.
        portals.push_back(Json::array{p[0][0], p[0][1], p[1][0], p[1][1], flag(p[2])});
    }
    // The order within the short lists is part of the expected output: y comes before x here and
    // in the guide steps.
    for (const Json& s : src["spawnTiles"].array_items()) spawns.push_back(Json::array{s["y"], s["x"], s["rule"]});
    Json::object rules;
    for (const auto& [name, entries] : src["ruleDefinitions"].object_items()) {
        Json::array list;
        for (const Json& e : entries.array_items()) list.push_back(Json::array{e["type"], e["color"], e["data"], e["weight"]});
        rules[name] = list;
    }
    // A level without guide steps has no such key. The lookup then gives a null value with no
    // items, and the guide stays an empty list.
    for (const Json& g : guideFile["lv" + std::to_string(id)].array_items()) {
        Json::array candys;
        for (const Json& c : g["candys"].array_items()) candys.push_back(Json::array{c["type"], c["color"], c["data"]});
        guide.push_back(Json::array{g["y"], g["x"], candys});
    }
    // The born rate is a fixed 0 here, and the caller puts the same 0 into the shown level before
    // comparing. The two places have to change together.
    return Json::object{
        {"id", id},
        {"drop", flag(src["drop"])},
        {"time", flag(src["isTime"])},
        {"moveLimit", src["moveLimit"]},
        {"scoreTargets", src["scoreTargets"]},
        {"goals", goals},
        {"tileMap", flatMap(src["tileMap"])},
        {"candyMap", flatMap(src["tileCandy"])},
        {"portals", portals},
        {"spawnTiles", spawns},
        {"rules", rules},
        {"ginger", Json::object{{"maxExist", src["gingerMes"]["maxExist"]}, {"bornRate", 0}}},
        {"filbert", src["filbertMes"]},
        {"guide", guide},
    };
}

TEST_F(LevelsCommandTest, ShippedPackedFilesMatchTheirSources) {
    const RunResult run = marlowen("levels pack --json " + kSampleLevels + " --set 24 --out " + dir_);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readFile(dir_ + "/levels24.png"), readFile(kAssets + "/levels24.png"))
        << "assets/levels24.png is stale: run marlowen levels pack --json tools/levels/24 --set 24 --out assets";
    EXPECT_EQ(readFile(dir_ + "/levelsIndex24.png"), readFile(kAssets + "/levelsIndex24.png"));
    // The index takes 3 bytes for each level, so twelve levels would make 36 bytes.
    EXPECT_EQ(readFile(dir_ + "/levelsIndex24.png").size(), 3 * sampleLevelIds().size());
}

TEST_F(LevelsCommandTest, TheSampleLevelPackMatchesItsSources) {
    const std::string pack = kSource + "/tests/data/levelpack25";
    const RunResult run = marlowen("levels pack --json " + kSource + "/tools/levels/25 --set 25 --out " + dir_);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* file : {"/levels25.png", "/levelsIndex25.png"}) {
        EXPECT_EQ(readFile(dir_ + file), readFile(pack + file))
            << file << " is stale: run marlowen levels pack --json tools/levels/25 --set 25 --out tests/data/levelpack25";
    }
}

TEST_F(LevelsCommandTest, ShowGivesBackEverySampleLevel) {
    const Json guideFile = parseText(readFile(kAssets + "/guide24.json"));
    std::set<int> goalKinds;
    std::set<std::string> ruleNames;
    // These collect over the whole set, so a feature has to occur in some level, not in each one.
    bool portals = false, drop = false, guide = false;
    const std::vector<int> ids = sampleLevelIds();
    ASSERT_GE(ids.size(), 12u);
    for (int id : ids) {
        char name[32];
        std::snprintf(name, sizeof name, "/level%04d.json", id);
        const Json src = parseText(readFile(kSampleLevels + name));
        const RunResult run = marlowen("levels show --set 24 --level " + std::to_string(id) + " --assets " + kAssets);
        ASSERT_EQ(run.status, 0) << run.err;
        const Json shown = parseText(run.out);

        // The born rate passes through a float and hundredths; compare it apart.
        EXPECT_NEAR(shown["ginger"]["bornRate"].number_value(), src["gingerMes"]["bornRate"].number_value(), 1e-6);
        // Copies the shown level so that its ginger entry can be replaced by one with the rate
        // zeroed, leaving the other fields for an exact comparison.
        Json::object comparable = shown.object_items();
        comparable["ginger"] = Json::object{{"maxExist", shown["ginger"]["maxExist"]}, {"bornRate", 0}};
        EXPECT_EQ(Json(comparable).dump(), expectedShow(id, src, guideFile).dump()) << "level " << id;

        for (const Json& g : src["winCondition"].array_items()) goalKinds.insert(g[0].int_value());
        for (const auto& [rule, entries] : src["ruleDefinitions"].object_items()) ruleNames.insert(rule);
        portals |= !src["portals"].array_items().empty();
        drop |= shown["drop"].bool_value();
        guide |= !shown["guide"].array_items().empty();
    }
    // The sample set exercises what the level designers' files can hold.
    for (int kind = 0; kind <= 5; ++kind) EXPECT_EQ(goalKinds.count(kind), 1u) << "goal kind " << kind;
    EXPECT_GE(ruleNames.size(), 3u);
    EXPECT_TRUE(portals);
    EXPECT_TRUE(drop);
    EXPECT_TRUE(guide);
}

TEST_F(LevelsCommandTest, ShowOfALevelOutsideTheSetFails) {
    const std::string beyond = std::to_string(sampleLevelIds().size() + 1);
    // Two ways to fail: an id one past the last level of a real pack, and a valid id in a folder
    // that holds no pack.
    for (const std::string& arguments : {"levels show --set 24 --level " + beyond + " --assets " + kAssets,
                                         "levels show --set 24 --level 1 --assets " + dir_}) {
        const RunResult run = marlowen(arguments);
        EXPECT_EQ(run.status, 1) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
        EXPECT_NE(run.err.find("could not be loaded"), std::string::npos) << arguments << ": " << run.err;
    }
}

TEST_F(LevelsCommandTest, PackRefusesARangeWithoutItsFiles) {
    const std::string beyond = std::to_string(sampleLevelIds().size() + 1);
    struct Case {
        std::string arguments;
        std::string message;
    };
    // The second case points at the test's own folder, which exists but holds no level files. The
    // third asks for one level more than there are: the whole range is refused instead of packing
    // the levels that were found.
    const Case cases[] = {
        {"--json " + dir_ + "/none --set 3 --out " + dir_, "no level folder"},
        {"--json " + dir_ + " --set 3 --out " + dir_, "no level files"},
        {"--json " + kSampleLevels + " --set 3 --out " + dir_ + " --last " + beyond, "is missing or broken"},
        {"--json " + kSampleLevels + " --set 3 --out " + dir_ + " --first 5 --last 4", "not a range"},
    };
    for (const Case& c : cases) {
        const RunResult run = marlowen("levels pack " + c.arguments);
        EXPECT_EQ(run.status, 1) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
        EXPECT_FALSE(fs::exists(dir_ + "/levels3.png")) << c.arguments;
    }
}

// A copy of the sample sources with level 1 changed by the edit.
std::string sourcesWith(const std::string& dir, const std::string& key, const Json& value) {
    fs::create_directories(dir);
    // copy_file fails when the target exists, so each call needs a folder of its own.
    for (const auto& entry : fs::directory_iterator(kSampleLevels)) fs::copy_file(entry.path(), dir / entry.path().filename());
    Json::object level = parseText(readFile(dir + "/level0001.json")).object_items();
    level[key] = value;
    std::ofstream(dir + "/level0001.json", std::ios::trunc) << Json(level).dump();
    return dir;
}

TEST_F(LevelsCommandTest, PackRefusesValuesThePackedFormatCannotHold) {
    // A valid rule, so that the case with 16 copies of it is refused for their number and not for
    // their content.
    const Json rule = Json::object{{"type", 1}, {"color", 1}, {"data", 0}, {"weight", 10}};
    struct Case {
        const char* key;
        Json value;
        const char* message;
    };
    // Each case breaks one key of a level that otherwise packs. Several values sit just past their
    // limit: a count of 256 where 255 fits, 5 goals for 4, 16 rules for 15, and 32 for 31. Others
    // have the wrong type, such as "20" as a text or a bare false where the switch has to be a
    // text.
    const Case cases[] = {
        {"moveLimit", "20", "\"moveLimit\" must be an integer of 0 to 255"},
        {"moveLimit", 300, "\"moveLimit\" must be an integer of 0 to 255"},
        {"moveLimit", -1, "\"moveLimit\" must be an integer of 0 to 255"},
        {"scoreTargets", Json::array{1000, 2000, 70000}, "\"scoreTargets\"[2] must be an integer of 0 to 65535"},
        {"winCondition", Json::array{Json::array{0, 256}}, "\"winCondition\"[0] count must be an integer of 1 to 255"},
        {"winCondition", Json::array{Json::array{0, 1}, Json::array{1, 1}, Json::array{2, 1}, Json::array{3, 1},
                                     Json::array{4, 1}},
         "\"winCondition\" must be an array of at most 4 entries"},
        {"ruleDefinitions", Json::object{{"Initialization", Json::array(16, rule)}},
         "\"ruleDefinitions\".\"Initialization\" must be an array of at most 15 entries"},
        {"drop", false, "\"drop\" must be a text"},
        {"gingerMes", Json::object{{"maxExist", 32}, {"bornRate", 0}}, "\"gingerMes\".\"maxExist\" must be an integer of 0 to 31"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        const std::string sources = sourcesWith(dir_ + "/src" + std::to_string(i), c.key, c.value);
        const RunResult run = marlowen("levels pack --json " + sources + " --set 3 --out " + dir_);
        EXPECT_EQ(run.status, 1);
        // The message has to name the level, its file, and the key, so that the faulty entry can
        // be found among many sources.
        EXPECT_NE(run.err.find("level 1 (level0001.json): " + std::string(c.message)), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(dir_ + "/levels3.png"));
    }
}

TEST_F(LevelsCommandTest, PackWritesNothingThroughAPlantedLink) {
    const std::string victim = dir_ + "/victim";
    std::ofstream(victim) << "keep";
    fs::create_directories(dir_ + "/out");
    // The link sits at the temporary name the packer uses. Writing through it would overwrite
    // "keep" in the victim file, so both the file's text and the link itself are checked
    // afterwards.
    fs::create_symlink(victim, dir_ + "/out/levels3.png.tmp");
    RunResult run = marlowen("levels pack --json " + kSampleLevels + " --set 3 --out " + dir_ + "/out");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("levels3.png.tmp: it is a symbolic link"), std::string::npos) << run.err;
    EXPECT_EQ(readFile(victim), "keep");
    EXPECT_TRUE(fs::is_symlink(dir_ + "/out/levels3.png.tmp"));

    // A link at the packed file's own name is refused too, not replaced.
    fs::remove(dir_ + "/out/levels3.png.tmp");
    fs::create_symlink(victim, dir_ + "/out/levelsIndex3.png");
    run = marlowen("levels pack --json " + kSampleLevels + " --set 3 --out " + dir_ + "/out");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(readFile(victim), "keep");
    EXPECT_TRUE(fs::is_symlink(dir_ + "/out/levelsIndex3.png"));
}

TEST_F(LevelsCommandTest, PackOfALoopingLevelFileLinkEndsWithAMessage) {
    // 20 is a valid move limit; the call serves to get a copy of the sources, whose first level is
    // then replaced by a link to itself.
    const std::string sources = sourcesWith(dir_ + "/src", "moveLimit", 20);
    fs::remove(sources + "/level0001.json");
    fs::create_symlink(sources + "/level0001.json", sources + "/level0001.json");
    const RunResult run = marlowen("levels pack --json " + sources + " --set 3 --out " + dir_);
    // Opening such a link fails in the system. Status 1 shows that the program handled this and
    // ended by itself, as a crash would give another status.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("marlowen"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir_ + "/levels3.png"));
}

}  // namespace
