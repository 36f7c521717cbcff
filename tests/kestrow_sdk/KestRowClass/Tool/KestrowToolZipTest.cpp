// Unpacking archives into the writable directory: the copy from the package, the unpacking
// beside the archive, and archives that try to write elsewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "ServiceTest.h"
#include "ZipFixture.h"
#include "engine/base/Log.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ZipFixtureEntry;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file below the directory, as paths relative to it.
std::set<std::string> filesBelow(const fs::path& directory) {
    std::set<std::string> found;
    if (!fs::exists(directory)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        found.insert(fs::relative(entry.path(), directory).string());
    }
    return found;
}

class KestrowToolZipTest : public testsupport::ServiceTest {
protected:
    fs::path writable() const { return engine::FileUtils::getInstance().getWritablePath(); }

    void makeZip(const fs::path& where, const std::vector<ZipFixtureEntry>& entries) {
        fs::create_directories(where.parent_path());
        std::string error;
        ASSERT_TRUE(testsupport::writeZipFixture(where.string(), entries, &error)) << error;
    }
};

TEST_F(KestrowToolZipTest, LoadZipCopiesFromThePackageUnpacksAndDeletesTheCopy) {
    makeZip(path("creative.zip"), {ZipFixtureEntry::directory("ad/"), ZipFixtureEntry::file("ad/a.png", "png")});
    ASSERT_TRUE(KestrowTool::getInstance()->loadZIP("creative.zip", ""));
    EXPECT_EQ(readFile(writable() / "ad/a.png"), "png");
    EXPECT_FALSE(fs::exists(writable() / "creative.zip"));

    fs::remove_all(writable() / "ad");
    ASSERT_TRUE(KestrowTool::getInstance()->loadZIP("creative.zip", "")) << "the copy is made again";
    EXPECT_EQ(readFile(writable() / "ad/a.png"), "png");
}

TEST_F(KestrowToolZipTest, LoadZipUnpacksAnArchiveAlreadyInTheWritableDirectory) {
    makeZip(writable() / "room.zip", {ZipFixtureEntry::file("room/wall.png", "wall")});
    ASSERT_TRUE(KestrowTool::getInstance()->loadZIP("room.zip", ""));
    EXPECT_EQ(readFile(writable() / "room/wall.png"), "wall") << "parents made without directory entries";
    EXPECT_FALSE(fs::exists(writable() / "room.zip"));
    EXPECT_FALSE(KestrowTool::getInstance()->loadZIP("room.zip", "")) << "deleted, and not in the package";
}

TEST_F(KestrowToolZipTest, UnpacksDeepArchivesWithoutDirectoryEntries) {
    makeZip(writable() / "pack/levels.zip", {ZipFixtureEntry::file("a/b/c/one.json", "1"),
                                             ZipFixtureEntry::file("a/two.json", "2"),
                                             ZipFixtureEntry::file("three.json", "3").uncompressed()});
    ASSERT_TRUE(KestrowTool::getInstance()->unCompress((writable() / "pack/levels.zip").string(), ""));
    EXPECT_EQ(filesBelow(writable() / "pack"),
              (std::set<std::string>{"a", "a/b", "a/b/c", "a/b/c/one.json", "a/two.json", "three.json"}));
}

TEST_F(KestrowToolZipTest, HostileEntriesFailAndWriteNothingOutsideTheDestination) {
    struct Row {
        const char* name;
        ZipFixtureEntry entry;
    };
    const Row rows[] = {
        {"parent", ZipFixtureEntry::file("../x", "escaped")},
        {"nested parent", ZipFixtureEntry::file("in/../../x", "escaped")},
        {"absolute", ZipFixtureEntry::file("/tmp/x", "escaped")},
        {"backslash", ZipFixtureEntry::file("a\\..\\..\\x", "escaped")},
        {"link", ZipFixtureEntry::link("x", "/etc")},
        {"long name", ZipFixtureEntry::file(std::string(1100, 'n'), "long")},
    };
    KestrowTool::SetLogMode(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path zip = writable() / "dest/evil.zip";
        makeZip(zip, {ZipFixtureEntry::file("ok.txt", "ok"), row.entry});
        const std::set<std::string> outsideBefore = filesBelow(writable());
        engine::CapturingLog log;
        EXPECT_FALSE(KestrowTool::getInstance()->unCompress(zip.string(), ""));
        std::set<std::string> outsideAfter = filesBelow(writable());
        for (const auto& file : outsideAfter) {
            if (!outsideBefore.count(file)) {
                EXPECT_EQ(file.rfind("dest/", 0), 0u) << file;
            }
        }
        EXPECT_FALSE(fs::exists(root_ / "x"));
        EXPECT_FALSE(fs::exists("/tmp/x") && readFile("/tmp/x") == "escaped");
        if (std::string(row.name) == "long name") {
            EXPECT_TRUE(log.contains("can not read file info"));
        }
        fs::remove_all(writable() / "dest");
    }
}

TEST_F(KestrowToolZipTest, APasswordArchiveOpensWithItsPasswordWhichIsNeverLogged) {
    const std::string password = "s3cret-Pa55";
    const fs::path zip = writable() / "locked/room.zip";
    auto lockedEntries = [&] {
        return std::vector<ZipFixtureEntry>{
            ZipFixtureEntry::file("room/a.txt", "aes").encrypted(ZipFixtureEntry::Encryption::Aes256, password),
            ZipFixtureEntry::file("room/b.txt", "pk").encrypted(ZipFixtureEntry::Encryption::TraditionalPkware, password),
        };
    };
    KestrowTool::SetLogMode(true);
    engine::CapturingLog log;

    makeZip(zip, lockedEntries());
    EXPECT_FALSE(KestrowTool::getInstance()->unCompress(zip.string(), "wrong"));
    makeZip(zip, lockedEntries());
    EXPECT_FALSE(KestrowTool::getInstance()->unCompress(zip.string(), ""));
    makeZip(zip, lockedEntries());
    ASSERT_TRUE(KestrowTool::getInstance()->unCompress(zip.string(), password));
    EXPECT_EQ(readFile(writable() / "locked/room/a.txt"), "aes");
    EXPECT_EQ(readFile(writable() / "locked/room/b.txt"), "pk");

    EXPECT_TRUE(log.contains("end uncompressing"));
    EXPECT_FALSE(log.contains(password));
}

TEST_F(KestrowToolZipTest, AnArchiveThatCannotBeOpenedFails) {
    KestrowTool::SetLogMode(true);
    engine::CapturingLog log;
    EXPECT_FALSE(KestrowTool::getInstance()->unCompress("", ""));
    EXPECT_TRUE(log.contains("unCompress() - invalid arguments"));
    writeFile("writable/broken.zip", "not a zip");
    EXPECT_FALSE(KestrowTool::getInstance()->unCompress((writable() / "broken.zip").string(), ""));
    EXPECT_TRUE(log.contains("can not open downloaded zip file"));
}

}  // namespace
