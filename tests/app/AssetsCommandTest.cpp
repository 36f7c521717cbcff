// `marlowen assets check`, run as a program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "AssetsCheck.h"

namespace {

namespace fs = std::filesystem;

// Runs the built program on an asset folder and judges it by its exit status and printed text.
// Most tests here work on a private copy of the shipped assets: they plant broken files in it, run
// the check, and look for the file and place of each fault. Since the shipped assets pass with no
// faults, a fault total in such a test counts just the planted ones. One test runs no program and
// instead compares the class list linked from the app with the loader registrations in the game
// sources.
struct CheckRun {
    int status;
    std::string output;
};

// Merges stderr into stdout, so a test finds a message on whichever stream it was printed. The
// quotes keep a folder path with spaces as one argument. A status of -1 means the pipe could not
// be opened or the program did not exit normally, which no expected status matches.
CheckRun runCheck(const std::string& folder) {
    std::string command = std::string(MARLOWEN_BIN) + " assets check --assets '" + folder + "' 2>&1";
    CheckRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    // The pipe is read to its end first: closing it earlier could kill a program that is still
    // writing. The result is a wait status, from which the exit code has to be extracted.
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class AssetsCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folders.
        // The removal that follows clears what an earlier process with the same id may have left
        // behind.
        folder_ = fs::temp_directory_path() / ("marlowen-assets-check-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::copy(fs::path(MARLOWEN_SOURCE_DIR) / "assets", folder_, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Replaces a file that is already there, so shipped files can be broken as well. The stream is
    // a temporary and closes at the end of its statement, which puts the text on disk before the
    // program is started.
    void write(const std::string& name, const std::string& text) {
        fs::create_directories((folder_ / name).parent_path());
        std::ofstream(folder_ / name) << text;
    }

    fs::path folder_;
};

TEST_F(AssetsCommandTest, PassesOnTheShippedAssets) {
    CheckRun run = runCheck(std::string(MARLOWEN_SOURCE_DIR) + "/assets");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("0 fault(s)"), std::string::npos) << run.output;
    // No faults would also be the result of a run that found no files, so the layout count must
    // not be zero.
    EXPECT_EQ(run.output.find("checked 0 layout"), std::string::npos) << run.output;
}

// Plants four faults in three files: a position that is a word, a nested layout that does not
// exist, an animation with nothing but a name, and an atlas that is not JSON. The total of 4 shows
// that the check goes on after a fault, both within a file and across files.
TEST_F(AssetsCommandTest, FailsNamingEachBrokenFileAndPlace) {
    write("layouts/broken.ccbi", R"({"format": "layout", "version": 1, "root": {"class": "Node",
        "properties": [{"name": "position", "type": "position", "value": "left"}],
        "children": [{"class": "LayoutFile", "properties": [{"name": "file", "type": "file", "value": "gone"}]}]}})");
    write("skeletons/bad.skel", R"({"format": "skeleton", "version": 1, "animations": [{"name": "in"}]})");
    write("skeletons/bad.atlas", "not json");
    CheckRun run = runCheck(folder_.string());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("layouts/broken.ccbi: root.properties[0]: property \"position\""), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("layouts/broken.ccbi: root.children[0]: nested layout file \"gone.ccbi\""),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("skeletons/bad.skel: animations[0]:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("skeletons/bad.atlas: not JSON"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("4 fault(s)"), std::string::npos) << run.output;
}

// The children are JSON text pasted between the brackets: an empty text gives an empty list, and
// several children need their own commas.
std::string layoutWith(const std::string& rootClass, const std::string& children) {
    return R"({"format": "layout", "version": 1, "root": {"class": ")" + rootClass + R"(", "children": [)" + children +
           "]}}";
}

// Gives one child object for layoutWith. The file is named without its extension, which the check
// adds in its messages.
std::string nested(const std::string& file) {
    return R"({"class": "LayoutFile", "properties": [{"name": "file", "type": "file", "value": ")" + file + R"("}]})";
}

TEST_F(AssetsCommandTest, ReportsLayoutsThatCannotBeBuilt) {
    write("layouts/t_unknown.ccbi", layoutWith("NoSuchDialog", ""));
    write("layouts/t_self.ccbi", layoutWith("Node", nested("t_self")));
    write("layouts/t_a.ccbi", layoutWith("Node", nested("t_b")));
    // t_a and t_b include each other, yet the circle counts as one fault, reported at the include
    // that closes it: t_a leads to t_b, whose child leads back. With the unknown class and the
    // self-include that makes 3.
    write("layouts/t_b.ccbi", layoutWith("Layer", nested("t_a")));
    CheckRun run = runCheck(folder_.string());
    EXPECT_EQ(run.status, 1) << run.output;
    for (const char* expected : {
             "layouts/t_unknown.ccbi: root: no loader knows the node class \"NoSuchDialog\"",
             "layouts/t_self.ccbi: root.children[0]: the layout includes itself",
             "layouts/t_b.ccbi: root.children[0]: layouts include each other: layouts/t_a.ccbi -> layouts/t_b.ccbi "
             "-> layouts/t_a.ccbi",
             "3 fault(s)",
         }) {
        EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
    }
}

// Covers three ways out of the folder: a leading "..", an absolute path, and a path that starts
// inside and climbs out. In "pics/../../x.png" the first ".." undoes "pics" and the second leaves
// the folder.
TEST_F(AssetsCommandTest, ReportsNamesThatLeaveTheFolder) {
    write("layouts/t_escape.ccbi",
          R"({"format": "layout", "version": 1, "timelines": [{"name": "in", "duration": 1,
              "sounds": [{"time": 0, "file": "../../secret.mp3"}]}], "root": {"class": "Sprite", "properties": [
              {"name": "displayFrame", "type": "spriteFrame", "value": {"sheet": "/etc/sheet.plist", "frame": "a"}},
              {"name": "texture", "type": "texture", "value": "pics/../../x.png"}],
              "children": [)" + nested("../outside") + "]}}");
    write("skeletons/t_escape.atlas", R"({"format": "atlas", "version": 1, "pages": [{"file": "/tmp/page.png"}]})");
    CheckRun run = runCheck(folder_.string());
    EXPECT_EQ(run.status, 1) << run.output;
    for (const char* expected : {
             "t_escape.ccbi: timelines[0].sounds[0]: the sound names a file outside the asset folder",
             "t_escape.ccbi: root.properties[0]: property \"displayFrame\": names a file outside",
             "t_escape.ccbi: root.properties[1]: property \"texture\": names a file outside",
             "t_escape.ccbi: root.children[0].properties[0]: property \"file\": names a file outside",
             "skeletons/t_escape.atlas: pages[0]: \"file\" names a file outside the asset folder",
         }) {
        EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
    }
}

TEST_F(AssetsCommandTest, ReportsLinksInsteadOfFailingOnThem) {
    const std::string linked = "../marlowen-linked-" + std::to_string(::getpid());
    fs::create_directories(folder_ / linked / "inner");
    // Resolves the ".." so that the link and the later removal use a path that does not run
    // through the copied folder.
    const fs::path outside = fs::weakly_canonical(folder_ / linked);
    // This file would be a fourth fault if the check followed the folder link, so the total of 3
    // below shows that it stays out.
    std::ofstream(outside / "inner" / "bad.ccbi") << "not json";
    fs::create_directory_symlink(outside, folder_ / "layouts" / "linked");
    fs::create_symlink(folder_ / "layouts" / "loop.ccbi", folder_ / "layouts" / "loop.ccbi");
    // A name of 5000 characters exceeds what common file systems accept, so looking it up gives an
    // error rather than a plain "not found". The check has to report that as a fault and carry on.
    write("layouts/t_long.ccbi", layoutWith("Node", nested(std::string(5000, 'n'))));
    CheckRun run = runCheck(folder_.string());
    // The linked folder lies beside the test's own folder, where TearDown does not reach, so it is
    // removed here.
    fs::remove_all(outside);
    EXPECT_EQ(run.status, 1) << run.output;
    for (const char* expected : {
             "layouts/linked: is a link to a folder",
             "layouts/loop.ccbi: is a link that leads to no file",
             "layouts/t_long.ccbi: root.children[0]: nested layout file",
             "3 fault(s)",
         }) {
        EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
    }
}

TEST(GameLayoutClassesTest, ListsEveryClassTheGameRegistersALoaderFor) {
    // The pattern itself contains a parenthesis followed by a quote, which would end a plain raw
    // string, hence the "re" delimiter. It finds registrations whose class name is a literal
    // directly after the parenthesis. Group 1 is that name.
    const std::regex registration(R"re(registerNodeLoader\("([^"]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(MARLOWEN_SOURCE_DIR) / "Classes")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The iterator refers into the text, which therefore has to be a named string that
        // outlives the loop.
        for (std::sregex_iterator it(text.begin(), text.end(), registration), end; it != end; ++it) {
            EXPECT_EQ(marlowen::gameLayoutClasses().count((*it)[1]), 1u)
                << (*it)[1] << " of " << entry.path() << " is missing from gameLayoutClasses() in app/AssetsCheck.cpp";
        }
    }
}

TEST_F(AssetsCommandTest, NamesTheFileAndKeyOfABrokenHouseMap) {
    CheckRun shipped = runCheck(folder_.string());
    EXPECT_NE(shipped.output.find(" 6 house map files"), std::string::npos) << shipped.output;
    // The new file configures a chair alone. The untouched map1_itemInfos.json still refers to
    // "hall_sofa", so this one change also brings out a fault between two files.
    write("map1_itemCfgs.json", R"({"chair": {"anims": {}, "build": [], "colour": 1}})");
    write("map1_grid.json", "{\"conf\": ");
    CheckRun run = runCheck(folder_.string());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("map1_itemCfgs.json: chair.initAnim: required key is missing"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("map1_itemCfgs.json: chair.colour: unknown key"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("map1_itemInfos.json: itemInfos: \"hall_sofa\" names no configuration"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("map1_grid.json: not JSON"), std::string::npos) << run.output;
}

TEST_F(AssetsCommandTest, FailsOnAMissingFolder) {
    CheckRun run = runCheck((folder_ / "nowhere").string());
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("no such asset folder"), std::string::npos) << run.output;
}

}  // namespace
