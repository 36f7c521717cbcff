// `marlowen assets check`, run as a program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct CheckRun {
    int status;
    std::string output;
};

CheckRun runCheck(const std::string& folder) {
    std::string command = std::string(MARLOWEN_BIN) + " assets check --assets '" + folder + "' 2>&1";
    CheckRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class AssetsCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("marlowen-assets-check-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::copy(fs::path(MARLOWEN_SOURCE_DIR) / "assets", folder_, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(folder_); }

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
    EXPECT_EQ(run.output.find("checked 0 layout"), std::string::npos) << run.output;
}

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

TEST_F(AssetsCommandTest, NamesTheFileAndKeyOfABrokenHouseMap) {
    CheckRun shipped = runCheck(folder_.string());
    EXPECT_NE(shipped.output.find(" 6 house map files"), std::string::npos) << shipped.output;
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
