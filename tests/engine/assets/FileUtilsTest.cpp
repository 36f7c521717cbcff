/*
 * Exercises engine::FileUtils against real folders: lookup of names over search paths, whole-file
 * reads, writes through a temporary file, and removal limited to the writable directory. Shipped
 * files are named with the prefix "assets/", which stands for the resource root on disk, while
 * other files go by their absolute path. Lookup answers and the bytes of shipped files are kept
 * between calls, and the lookup generation tells when kept answers may be stale. Many tests
 * therefore change files both through the utilities and behind their back with put() or
 * std::filesystem, because the two differ in what the next lookup sees. The singleton is shared,
 * so the hooks and search paths set here rely on the fixture's reset().
 */
#include "engine/assets/FileUtils.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AssetsFixture.h"
#include "engine/base/Log.h"

using engine::FileUtils;

namespace {

class FileUtilsTest : public assets_test::AssetsFixture {};

TEST_F(FileUtilsTest, ResolvesNamesUnderTheAssetPrefixAndFullPathsAsGiven) {
    put(resourceRoot() + "levels/a.json", "{}");
    put(resourceRoot() + "top.txt", "t");
    std::filesystem::create_directories(resourceRoot() + "dir.json");
    const std::string absolute = put(writable() + "save.json", "s");

    struct Case {
        std::string name;
        std::string expected;
    };
    // A bare name and the same name with "assets/" give one identical answer, so a result can be
    // passed in again as a name. Misses give an empty path.
    const std::vector<Case> cases = {
        {"levels/a.json", "assets/levels/a.json"},
        {"top.txt", "assets/top.txt"},
        {"assets/levels/a.json", "assets/levels/a.json"},
        {absolute, absolute},
        {"levels/missing.json", ""},
        {"assets/missing.json", ""},
        {writable() + "missing.json", ""},
        {"dir.json", ""},  // a directory is not a file
        {"levels", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files().fullPathForFilename(c.name), c.expected) << c.name;
        // The existence test must agree with the lookup for the same name, misses and directories
        // included.
        EXPECT_EQ(files().isFileExist(c.name), !c.expected.empty()) << c.name;
    }
    // The lookup answers with the "assets/" form; only toLocalPath turns it into a path the
    // operating system can open. Absolute paths pass through unchanged.
    EXPECT_EQ(files().toLocalPath("assets/levels/a.json"), resourceRoot() + "levels/a.json");
    EXPECT_EQ(files().toLocalPath(absolute), absolute);
}

// Caches of lookup answers trust them while the lookup generation stays: everything that can
// change a lookup must move it, and writes no lookup can see should leave it.
TEST_F(FileUtilsTest, TheLookupGenerationMovesWithEveryChangeALookupCanSee) {
    const std::string outside = writable() + "saves/";
    const std::string downloads = writable() + "downloads/";
    files().createDirectory(outside);
    files().createDirectory(downloads);
    files().addSearchPath(downloads);
    struct Case {
        const char* name;
        std::function<void()> change;
        bool moves;
    };
    // The cases run in order and build on each other: the file written under downloads is the one
    // removed next, the hook must be set before the write made while names are mapped, and cleared
    // before the last case. Setting the same resource root again counts as a change too.
    const std::vector<Case> cases = {
        {"a write under the resource root", [&] { files().writeStringToFile("x", resourceRoot() + "new.ogg"); }, true},
        {"a write under a search path", [&] { files().writeStringToFile("x", downloads + "new.ogg"); }, true},
        {"a removal under a search path", [&] { files().removeFile(downloads + "new.ogg"); }, true},
        {"a directory made under a search path", [&] { files().createDirectory(downloads + "pack"); }, true},
        {"a directory removed under a search path", [&] { files().removeDirectory(downloads + "pack"); }, true},
        {"a directory holding a search path removed",
         [&] {
             files().createDirectory(downloads + "pack/sound");
             files().addSearchPath(downloads + "pack/sound");
             // Taken again here because making the folder and adding the search path move the
             // generation by themselves; only the removal of the parent folder is to be measured.
             const uint64_t before = files().getLookupGeneration();
             files().removeDirectory(downloads + "pack");
             EXPECT_NE(files().getLookupGeneration(), before);
         },
         true},
        {"a search path added", [&] { files().addSearchPath("sub"); }, true},
        {"search paths set", [&] { files().setSearchPaths({"sub"}); }, true},
        {"a mapping hook set", [&] { files().setPathMappingHook([](std::string&, std::string&) {}); }, true},
        {"any write while names are mapped", [&] { files().writeStringToFile("x", outside + "mapped.json"); }, true},
        {"the resource root moved", [&] { files().setResourceRoot(resourceRoot()); }, true},
        {"a file noted as changed", [&] { files().noteFilesChanged(); }, true},
        {"the mapping hook cleared", [&] { files().setPathMappingHook(nullptr); }, true},
        {"writes outside every search path",
         [&] {
             // This folder lies under no search path and the hook is cleared by now, so no lookup
             // can be affected. With a hook set, a name could be mapped into any folder, which is
             // why the same kind of write counted above.
             files().writeStringToFile("x", outside + "progress.json");
             files().removeFile(outside + "progress.json");
             files().createDirectory(outside + "more");
         },
         false},
    };
    for (const Case& c : cases) {
        // Only a difference is tested; by how much the generation moves is left open.
        const uint64_t before = files().getLookupGeneration();
        c.change();
        EXPECT_EQ(files().getLookupGeneration() != before, c.moves) << c.name;
    }
}

// Finds are kept until the lookup generation moves; names not found are asked of the disk again.
TEST_F(FileUtilsTest, KeptFindsFollowEveryChangeALookupCanSee) {
    const std::string downloads = writable() + "downloads/";
    files().createDirectory(downloads);
    put(resourceRoot() + "a.png", "shipped");
    // Prepended, so downloads is asked before "assets/", and a file that appears there must take
    // over a find already kept for the shipped one.
    files().addSearchPath(downloads, true);
    EXPECT_EQ(files().fullPathForFilename("a.png"), "assets/a.png");

    ASSERT_TRUE(files().writeStringToFile("downloaded", downloads + "a.png"));
    EXPECT_EQ(files().fullPathForFilename("a.png"), downloads + "a.png") << "a write in an earlier search path";
    files().removeFile(downloads + "a.png");
    EXPECT_EQ(files().fullPathForFilename("a.png"), "assets/a.png") << "a removal";

    EXPECT_FALSE(files().isFileExist("late.png"));
    // Written without the utilities, so the generation stands still; the name is found only
    // because its miss was not kept.
    put(resourceRoot() + "late.png", "x");
    EXPECT_EQ(files().fullPathForFilename("late.png"), "assets/late.png") << "a miss is never kept";
    EXPECT_TRUE(files().isFileExist("assets/late.png"));

    std::filesystem::remove(resourceRoot() + "late.png");
    EXPECT_TRUE(files().isFileExist("late.png")) << "a shipped file removed behind the utilities' back";
    EXPECT_TRUE(files().isFileExist("assets/late.png"));
    // Tells the utilities about the removal made behind their back. It drops the find under the
    // short name as well as the one under the "assets/" name.
    files().noteFilesChanged();
    EXPECT_FALSE(files().isFileExist("late.png"));
    EXPECT_FALSE(files().isFileExist("assets/late.png"));

    // Files of the writable directory are always asked of the disk.
    const std::string save = put(writable() + "save.json", "s");
    EXPECT_TRUE(files().isFileExist(save));
    std::filesystem::remove(save);
    EXPECT_FALSE(files().isFileExist(save));

    // The hook may change the directory and leave the file name alone. Setting it must drop the
    // kept find for a.png, or the old path would still be returned.
    files().setPathMappingHook([](std::string& directory, std::string& file) {
        if (file == "a.png") directory = "assets/mapped/";
    });
    put(resourceRoot() + "mapped/a.png", "mapped");
    EXPECT_EQ(files().fullPathForFilename("a.png"), "assets/mapped/a.png") << "a new mapping hook";
}

// Under the same root and search paths, answers are carried into later lookup generations (the
// next session of a process) while the directories they looked into stand unchanged. A negative
// settle time lets the fresh folders of the test count as settled.
TEST_F(FileUtilsTest, CarriedAnswersGiveWayToEveryChangeOfTheirDirectories) {
    // Minus one hour in nanoseconds. The cast comes first because 3600 * 1000000000 does not fit a
    // 32-bit int.
    FileUtils::setSettleTime(-int64_t(3600) * 1000000000);
    const std::string layouts = resourceRoot() + "layouts/";
    const std::string elsewhere = base() + "elsewhere/";
    struct Case {
        const char* name;
        std::function<void()> change;
        std::string a, b, link;  // the answers for a.ccbi, b.ccbi and link.ccbi afterwards
    };
    // Three names cover three kinds of answer: a.ccbi is found in the second folder, b.ccbi is not
    // found, and link.ccbi is found through a symbolic link. Removing the target of the link
    // changes neither search folder, only the one outside the resource root, so comparing the
    // search folders alone would miss it. With the search paths set to none only "assets/"
    // remains, where none of the three files lies.
    const std::vector<Case> cases = {
        {"nothing changed", [] {}, "assets/layouts/a.ccbi", "", "assets/layouts/link.ccbi"},
        {"a name not found put in the first folder", [&] { put(resourceRoot() + "b.ccbi", "b"); },
         "assets/layouts/a.ccbi", "assets/b.ccbi", "assets/layouts/link.ccbi"},
        {"a found name put in an earlier folder", [&] { put(resourceRoot() + "a.ccbi", "a"); }, "assets/a.ccbi", "",
         "assets/layouts/link.ccbi"},
        {"a found file removed", [&] { std::filesystem::remove(layouts + "a.ccbi"); }, "", "",
         "assets/layouts/link.ccbi"},
        {"a folder replaced by another",
         [&] {
             std::filesystem::rename(layouts, base() + "old-layouts");
             put(layouts + "b.ccbi", "b");
         },
         "", "assets/layouts/b.ccbi", ""},
        {"the target of a link removed", [&] { std::filesystem::remove(elsewhere + "target.ccbi"); },
         "assets/layouts/a.ccbi", "", ""},
        {"other search paths", [&] { files().setSearchPaths({}); }, "", "", ""},
    };
    for (const Case& c : cases) {
        // Each case starts from the same layout, since the one before may have moved folders,
        // removed files or changed the search paths. The empty entry stands for "assets/" itself
        // and is asked before "layouts".
        files().setSearchPaths({"", "layouts"});
        std::filesystem::remove_all(resourceRoot());
        std::filesystem::remove_all(base() + "old-layouts");
        put(layouts + "a.ccbi", "a");
        put(elsewhere + "target.ccbi", "t");
        std::filesystem::create_symlink(elsewhere + "target.ccbi", layouts + "link.ccbi");
        for (int generation = 0; generation < 2; ++generation) {  // found, then carried
            // Moves the generation, so the second round has to carry the answers of the first or
            // find them again. Both rounds must agree before the change is made.
            files().noteFilesChanged();
            ASSERT_EQ(files().fullPathForFilename("a.ccbi"), "assets/layouts/a.ccbi") << c.name;
            ASSERT_EQ(files().fullPathForFilename("b.ccbi"), "") << c.name;
            ASSERT_EQ(files().fullPathForFilename("link.ccbi"), "assets/layouts/link.ccbi") << c.name;
        }
        c.change();
        // The changes on disk were mostly made without the utilities, and an answer carried so far
        // is compared with its folders only in a new generation.
        files().noteFilesChanged();
        EXPECT_EQ(files().fullPathForFilename("a.ccbi"), c.a) << c.name;
        EXPECT_EQ(files().fullPathForFilename("b.ccbi"), c.b) << c.name;
        EXPECT_EQ(files().fullPathForFilename("link.ccbi"), c.link) << c.name;
    }

    // A name not found is asked again within its generation; what changes behind the utilities'
    // back after a folder's stamp was compared shows from the next change notice on.
    files().setSearchPaths({"", "layouts"});
    EXPECT_EQ(files().fullPathForFilename("c.ccbi"), "");
    put(layouts + "c.ccbi", "c");
    // The miss for c.ccbi was made in this same generation and not carried into it, so the disk is
    // asked again and the new file shows at once.
    EXPECT_EQ(files().fullPathForFilename("c.ccbi"), "assets/layouts/c.ccbi");
    files().noteFilesChanged();
    // Records the miss that the next change notice carries over, unlike the miss for c.ccbi above.
    EXPECT_EQ(files().fullPathForFilename("d.ccbi"), "");
    files().noteFilesChanged();
    // Looking up a.ccbi makes the utilities compare the folders in this generation, before d.ccbi
    // is written. Without this step the later lookup of d.ccbi could see the change.
    EXPECT_EQ(files().fullPathForFilename("a.ccbi"), "assets/layouts/a.ccbi");
    put(layouts + "d.ccbi", "d");
    EXPECT_EQ(files().fullPathForFilename("d.ccbi"), "") << "a carried answer, its folder compared before the change";
    files().noteFilesChanged();
    EXPECT_EQ(files().fullPathForFilename("d.ccbi"), "assets/layouts/d.ccbi");
}

TEST_F(FileUtilsTest, SearchPathsAppendAfterTheResourceRootOrPrependBeforeIt) {
    put(resourceRoot() + "both.txt", "shipped");
    put(writable() + "both.txt", "downloaded");
    put(writable() + "only.txt", "downloaded");
    put(resourceRoot() + "sub/inner.txt", "inner");

    // Appended, so the shipped both.txt still wins and the writable directory answers only for
    // names the resource root lacks.
    files().addSearchPath(files().getWritablePath());
    EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{"assets/", writable()}));
    EXPECT_EQ(files().getStringFromFile("both.txt"), "shipped");
    EXPECT_EQ(files().fullPathForFilename("only.txt"), writable() + "only.txt");

    // The path is already in the list as the last entry; adding it to the front must make it win
    // all the same.
    files().addSearchPath(writable(), true);
    EXPECT_EQ(files().getStringFromFile("both.txt"), "downloaded");

    // A relative search path lies under the asset prefix, and every entry ends with '/'.
    files().setSearchPaths({"sub", writable().substr(0, writable().size() - 1)});
    EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{"assets/sub/", writable(), "assets/"}));
    EXPECT_EQ(files().fullPathForFilename("inner.txt"), "assets/sub/inner.txt");
    EXPECT_EQ(files().getStringFromFile("both.txt"), "downloaded");

    files().reset();
    EXPECT_EQ(files().getSearchPaths(), std::vector<std::string>{"assets/"});
}

TEST_F(FileUtilsTest, DirectoriesAreFoundOnTheSearchPathsAndByFullPath) {
    std::filesystem::create_directories(resourceRoot() + "maps/room1");
    std::filesystem::create_directories(writable() + "creative");
    put(resourceRoot() + "file.txt", "f");
    files().addSearchPath(writable());

    EXPECT_TRUE(files().isDirectoryExist("maps/room1"));
    EXPECT_TRUE(files().isDirectoryExist("creative"));
    EXPECT_TRUE(files().isDirectoryExist("assets/maps"));
    // A slash at the end of a full path makes no difference, and a plain file does not count as a
    // directory.
    EXPECT_TRUE(files().isDirectoryExist(writable() + "creative/"));
    EXPECT_FALSE(files().isDirectoryExist("file.txt"));
    EXPECT_FALSE(files().isDirectoryExist("maps/room2"));
    EXPECT_FALSE(files().isDirectoryExist(""));
}

TEST_F(FileUtilsTest, WholeFileReadsKeepZeroBytesAndTellMissingFromEmpty) {
    // Seven bytes with single and double zeros inside and 0xff at the end; a read that stopped at
    // a zero byte would return just "a".
    const std::string bytes("a\0b\0\0c\xff", 7);
    put(resourceRoot() + "bin/data.bin", bytes);
    put(resourceRoot() + "empty.txt", "");

    const engine::Data data = files().getDataFromFile("bin/data.bin");
    ASSERT_FALSE(data.isNull());
    EXPECT_EQ(data.toString(), bytes);
    EXPECT_EQ(files().getStringFromFile("bin/data.bin"), bytes);

    // An empty file gives data of size 0 that is not null, while a missing one gives null.
    // getStringFromFile returns an empty text for both, so a caller who must tell them apart needs
    // getDataFromFile.
    const engine::Data empty = files().getDataFromFile("empty.txt");
    EXPECT_FALSE(empty.isNull());
    EXPECT_EQ(empty.getSize(), 0u);

    EXPECT_TRUE(files().getDataFromFile("nothing.bin").isNull());
    EXPECT_EQ(files().getStringFromFile("nothing.bin"), "");
}

TEST_F(FileUtilsTest, LargeFilesAreReadWhole) {
    std::string bytes(300 * 1024, '\0');
    // Since 7 and 256 share no factor, the pattern runs through all 256 byte values, zeros
    // included, before it repeats.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    const std::string path = put(writable() + "big.bin", bytes);
    EXPECT_EQ(files().getStringFromFile(path), bytes);
}

TEST_F(FileUtilsTest, FilesLargerThanTheBoundAreRefusedBeforeAnyRead) {
    engine::CapturingLog log;
    const std::string huge = put(writable() + "huge.bin", "");
    std::filesystem::resize_file(huge, std::uintmax_t(100) << 30);  // sparse: 100 GB that take no room
    EXPECT_TRUE(files().getDataFromFile(huge).isNull());
    EXPECT_TRUE(log.contains("huge.bin is larger than", engine::LogLevel::Warning));

    // A caller's own bound, for a file that fits the default one.
    const std::string small = put(writable() + "small.bin", std::string(101, 'x'));
    // The bound is inclusive: 101 bytes are refused with a bound of 100 and read with a bound of
    // 101.
    EXPECT_TRUE(files().getDataFromFile(small, 100).isNull());
    EXPECT_EQ(files().getDataFromFile(small, 101).getSize(), 101u);
    // Something that is no regular file stops at the bound too.
    EXPECT_TRUE(files().getDataFromFile("/dev/zero", 1 << 20).isNull());
}

TEST_F(FileUtilsTest, WritesNeverGoThroughALinkAtTheTargetOrTemporaryName) {
    const std::string victim = put(writable() + "victim.txt", "keep");
    // The temporary file is the target name with ".tmp" added, so the second link stands where the
    // write of planted.json would put its temporary file.
    for (const char* link : {"linked.json", "planted.json.tmp"}) {
        std::filesystem::create_symlink(victim, writable() + link);
    }
    engine::CapturingLog log;
    // One write meets the link at its target, the other at its temporary name; each is refused
    // with an error of its own.
    EXPECT_FALSE(files().writeStringToFile("new", writable() + "linked.json"));
    EXPECT_FALSE(files().writeStringToFile("new", writable() + "planted.json"));
    EXPECT_EQ(log.count("it is a symbolic link", engine::LogLevel::Error), 2u);
    // The file behind the links must be unchanged, and the links themselves must still be there: a
    // refused write does not clear them away.
    EXPECT_EQ(slurp(victim), "keep");
    EXPECT_TRUE(std::filesystem::is_symlink(writable() + "linked.json"));
    EXPECT_TRUE(std::filesystem::is_symlink(writable() + "planted.json.tmp"));
}

TEST_F(FileUtilsTest, NamesFromDocumentsStayInsideTheSearchPaths) {
    // Two dots are refused only as a whole path segment, so "a..b.png" is allowed, as is a leading
    // "./".
    for (const char* inside : {"a.png", "pics/a.png", "assets/a.png", "a..b.png", "./a.png"}) {
        EXPECT_TRUE(engine::FileUtils::isNameInsideSearchPaths(inside)) << inside;
    }
    // A ".." segment is refused wherever it stands, also at the end, without working out where the
    // path would lead. A leading slash or backslash and the empty name are refused as well.
    for (const char* outside : {"", "/etc/passwd", "../a.png", "pics/../../a.png", "pics/..", "\\server\\a.png"}) {
        EXPECT_FALSE(engine::FileUtils::isNameInsideSearchPaths(outside)) << outside;
    }
}

TEST_F(FileUtilsTest, WritesReplaceTheFileWholeAndLeaveNoTemporary) {
    const std::string path = writable() + "state.json";
    ASSERT_TRUE(files().writeStringToFile("first", path));
    // The length 3 is needed for the zero byte in the middle. The write replaces "first"
    // completely, and nothing of the longer old text may remain.
    ASSERT_TRUE(files().writeDataToFile(engine::Data("x\0y", 3), path));
    EXPECT_EQ(slurp(path), std::string("x\0y", 3));
    ASSERT_TRUE(files().writeStringToFile("", path));
    EXPECT_EQ(slurp(path), "");
    // Counts the entries of the writable directory: one means that only state.json is left and no
    // temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(writable()), std::filesystem::directory_iterator()), 1);
}

TEST_F(FileUtilsTest, AWriteStoppedBeforeTheRenameKeepsTheOldContent) {
    const std::string path = writable() + "state.json";
    ASSERT_TRUE(files().writeStringToFile("old", path));
    std::string seenTemp;
    // The hook runs when the temporary file is complete but not yet renamed over the target.
    // Returning false ends the write there and makes it fail.
    files().setBeforeRenameHook([&](const std::string& tempPath, const std::string&) {
        seenTemp = tempPath;
        return false;
    });
    EXPECT_FALSE(files().writeStringToFile("new", path));
    EXPECT_EQ(slurp(path), "old");
    EXPECT_EQ(slurp(seenTemp), "new");  // as a crash would leave it

    files().setBeforeRenameHook(nullptr);
    // The temporary file left by the stopped write must not block the next one, which reuses or
    // replaces it and leaves none behind.
    ASSERT_TRUE(files().writeStringToFile("newer", path));
    EXPECT_EQ(slurp(path), "newer");
    EXPECT_FALSE(exists(seenTemp));
}

TEST_F(FileUtilsTest, FailedWritesAreLoggedAndChangeNothing) {
    engine::CapturingLog log;
    // In order: a relative path, a path under the "assets/" prefix, a missing parent folder, a
    // directory as the target, and no path. Writing creates no parent folders and takes only full
    // paths.
    const std::vector<std::string> bad = {"relative.txt", "assets/x.txt", writable() + "no/such/dir/x.txt", writable(), ""};
    for (const std::string& path : bad) {
        log.clear();
        EXPECT_FALSE(files().writeStringToFile("x", path)) << path;
        EXPECT_TRUE(log.contains("write", engine::LogLevel::Error)) << path;
    }
    // The name "assets/x.txt" must not have been turned into a file under the resource root,
    // although reads do map that prefix.
    EXPECT_FALSE(exists(resourceRoot() + "x.txt"));
}

TEST_F(FileUtilsTest, CreatingAndRemovingStayInsideTheWritableDirectory) {
    const std::string outside = base() + "outside/";
    put(outside + "keep.txt", "keep");
    put(resourceRoot() + "shipped.txt", "shipped");
    // A link that lies in the writable directory but leads out of it; a comparison of path
    // prefixes alone would take "link/keep.txt" for inside.
    std::filesystem::create_symlink(outside, writable() + "link");

    ASSERT_TRUE(files().createDirectory(writable() + "a/b/c"));
    EXPECT_TRUE(files().createDirectory(writable() + "a/b/c/"));  // already there
    put(writable() + "a/b/c/f.txt", "f");
    std::filesystem::create_symlink(outside, writable() + "a/b/out");

    engine::CapturingLog log;
    // Paths are judged by where they lead: "a/../../outside/keep.txt" starts in the writable
    // directory, but the two ".." climb out of it and end at the outside folder. The writable
    // directory itself is refused too, so one call cannot take away everything saved.
    const std::vector<std::string> refused = {
        outside,
        outside + "keep.txt",
        resourceRoot(),
        writable() + "../outside",
        writable() + "a/../../outside/keep.txt",
        writable() + "link/keep.txt",
        writable(),
        "relative/dir",
        "assets/shipped.txt",
        "/",
    };
    for (const std::string& path : refused) {
        log.clear();
        // Both removals must refuse whatever the path names, a file or a directory, and a refusal
        // must leave an error in the log.
        EXPECT_FALSE(files().removeDirectory(path)) << path;
        EXPECT_FALSE(files().removeFile(path)) << path;
        EXPECT_TRUE(log.contains("refusing", engine::LogLevel::Error)) << path;
    }
    EXPECT_FALSE(files().createDirectory(outside + "new"));
    // Through the link this would create outside/new, the same folder as in the call before, so
    // one check below covers both.
    EXPECT_FALSE(files().createDirectory(writable() + "link/new"));
    EXPECT_FALSE(exists(outside + "new"));
    EXPECT_EQ(slurp(outside + "keep.txt"), "keep");
    EXPECT_EQ(slurp(resourceRoot() + "shipped.txt"), "shipped");

    EXPECT_TRUE(files().isInsideWritablePath(writable()));
    // The path need not exist yet, so the question can be asked before a file is created. The link
    // is refused because it resolves to a folder outside.
    EXPECT_TRUE(files().isInsideWritablePath(writable() + "not/yet/there"));
    EXPECT_FALSE(files().isInsideWritablePath(writable() + "link"));

    // Recursive removal takes links away without following them.
    EXPECT_TRUE(files().removeDirectory(writable() + "a"));
    EXPECT_FALSE(exists(writable() + "a"));
    EXPECT_EQ(slurp(outside + "keep.txt"), "keep");
    // Removing a directory that is already gone reports failure, unlike creating one that is
    // already there.
    EXPECT_FALSE(files().removeDirectory(writable() + "a"));
}

TEST_F(FileUtilsTest, RemovesFilesButNotDirectoriesWithRemoveFile) {
    const std::string file = put(writable() + "old.zip", "zip");
    std::filesystem::create_directories(writable() + "folder");
    EXPECT_TRUE(files().removeFile(file));
    EXPECT_FALSE(exists(file));
    // The second call finds nothing to remove and says so; a directory is refused even when it is
    // empty.
    EXPECT_FALSE(files().removeFile(file));
    EXPECT_FALSE(files().removeFile(writable() + "folder"));
    EXPECT_TRUE(exists(writable() + "folder"));
}

// The pack reader's mapping in miniature: the joined path minus "assets/" is the key, and a
// mapped name is rewritten to its physical file under "assets/".
TEST_F(FileUtilsTest, ThePathMappingHookRewritesCandidatesBeforeTheExistenceTest) {
    put(resourceRoot() + "packed/0001.bin", "physical");
    put(resourceRoot() + "plain/own.png", "own");
    files().addSearchPath(writable());
    std::vector<std::string> seen;
    files().setPathMappingHook([&](std::string& directory, std::string& file) {
        seen.push_back(directory + "|" + file);
        const std::string joined = directory + file;
        // The prefix "assets/" has 7 characters, so "assets/img/logical.png" gives the key
        // "img/logical.png". The size test comes first because substr(7) throws on a shorter text.
        if (joined.size() >= 7 && joined.substr(7) == "img/logical.png") {
            directory = "assets/packed/";
            file = "0001.bin";
        }
    });

    EXPECT_EQ(files().fullPathForFilename("img/logical.png"), "assets/packed/0001.bin");
    EXPECT_EQ(files().getStringFromFile("img/logical.png"), "physical");
    // The hook gets the folder part of the name joined to the search path, and the bare file name
    // apart from it.
    EXPECT_EQ(seen.front(), "assets/img/|logical.png");

    seen.clear();
    EXPECT_EQ(files().fullPathForFilename("plain/own.png"), "assets/plain/own.png");
    seen.clear();
    EXPECT_EQ(files().fullPathForFilename("gone.png"), "");
    // For a name found nowhere the hook is asked once for each search path, in their order,
    // including the one outside "assets/".
    EXPECT_EQ(seen, (std::vector<std::string>{"assets/|gone.png", writable() + "|gone.png"}));
}

TEST_F(FileUtilsTest, ReadHooksSeeTheFullPathAndWorkOnTheStoredBytes) {
    put(resourceRoot() + "cfg/secret.json", std::string("\x01\x02\x03", 3));
    const std::string saved = put(writable() + "save.dat", std::string("\x10\x20", 2));
    std::vector<std::string> assetCalls, fileCalls;
    // Builds a hook that notes the path, reads the stored bytes through readRaw and changes them
    // in place. The key is captured by value; the list is captured by reference, so the test sees
    // the calls.
    auto xorWith = [](unsigned char key, std::vector<std::string>& calls) {
        return [key, &calls](const std::string& fullPath, const FileUtils::RawFileReader& readRaw,
                             std::vector<unsigned char>& out) {
            calls.push_back(fullPath);
            if (!readRaw(fullPath, out)) return false;
            for (unsigned char& byte : out) byte ^= key;
            return true;
        };
    };
    // The two hooks share the reads by kind of path: one gets paths under "assets/", the other
    // absolute ones. Different keys show which hook ran: 0x01 ^ 0xff gives 0xfe, and 0x10 ^ 0x0f
    // gives 0x1f.
    files().setAssetReadHook(xorWith(0xff, assetCalls));
    files().setFileReadHook(xorWith(0x0f, fileCalls));

    EXPECT_EQ(files().getStringFromFile("cfg/secret.json"), std::string("\xfe\xfd\xfc", 3));
    EXPECT_EQ(files().getStringFromFile(saved), std::string("\x1f\x2f", 2));
    EXPECT_EQ(assetCalls, std::vector<std::string>{"assets/cfg/secret.json"});
    EXPECT_EQ(fileCalls, std::vector<std::string>{saved});

    // A missing file never reaches the hooks; a hook's failure is a failed read.
    EXPECT_TRUE(files().getDataFromFile("cfg/none.json").isNull());
    EXPECT_EQ(assetCalls.size(), 1u);
    // This hook fails without reading. The stored file exists, so a null result shows that the raw
    // bytes are not handed out in place of the failed read.
    files().setAssetReadHook([](const std::string&, const FileUtils::RawFileReader&, std::vector<unsigned char>&) {
        return false;
    });
    engine::CapturingLog log;
    EXPECT_TRUE(files().getDataFromFile("cfg/secret.json").isNull());
    EXPECT_TRUE(log.contains("could not read"));
}

// The bytes of shipped files are kept between reads; every way a file can change behind the
// utilities' back must show in the next read. A negative settle time lets the fresh files of the
// test be kept.
TEST_F(FileUtilsTest, KeptBytesOfShippedFilesGiveWayToEveryChangeOfTheFile) {
    constexpr int64_t kHour = int64_t(3600) * 1000000000;
    FileUtils::setSettleTime(-kHour);
    files().addSearchPath("layouts");
    const std::string path = resourceRoot() + "layouts/doc.json";
    const auto modifiedTime = [](const std::string& file) {
        struct stat info {};
        ::stat(file.c_str(), &info);
        return info.st_mtim;
    };
    const auto setModifiedTime = [](const std::string& file, timespec time) {
        // utimensat takes the access time first and the modification time second; both are set to
        // the same value.
        const timespec times[2] = {time, time};
        ::utimensat(AT_FDCWD, file.c_str(), times, 0);
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        std::string expected;
    };
    // The first two replacements keep the size of four bytes and the modification time, so
    // comparing these two alone would return "old0". Rewriting in place still moves the inode's
    // change time, which utimensat cannot put back, and the rename brings in a file with another
    // inode.
    const std::vector<Case> cases = {
        {"rewritten in place, same size, modification time put back",
         [&] {
             const timespec before = modifiedTime(path);
             put(path, "new1");
             setModifiedTime(path, before);
         },
         "new1"},
        {"replaced by a rename",
         [&] {
             const std::string other = put(base() + "other.json", "new2");
             setModifiedTime(other, modifiedTime(path));
             std::rename(other.c_str(), path.c_str());
         },
         "new2"},
        {"grown", [&] { put(path, "longer"); }, "longer"},
        {"written through the utilities", [&] { files().writeStringToFile("new3", path); }, "new3"},
        {"removed", [&] { std::filesystem::remove(path); }, ""},
    };
    for (const Case& c : cases) {
        put(path, "old0");
        // A fixed time makes the starting stamp independent of when the test runs.
        setModifiedTime(path, timespec{1600000000, 0});
        files().noteFilesChanged();
        ASSERT_EQ(files().getStringFromFile("doc.json"), "old0") << c.name;
        // Reads the same file under its second name, so that both names have been served before
        // the change.
        ASSERT_EQ(files().getStringFromFile("assets/layouts/doc.json"), "old0") << c.name;
        c.change();
        // No change notice is given after the change, so the read itself must notice it. After the
        // removal a kept lookup may still name the file, yet the read must come back empty.
        EXPECT_EQ(files().getStringFromFile("assets/layouts/doc.json"), c.expected) << c.name;
        EXPECT_EQ(files().getStringFromFile("doc.json"), c.expected) << c.name;
    }

    // Kept bytes obey a caller's bound like a read from the disk.
    put(resourceRoot() + "small.bin", std::string(101, 'x'));
    EXPECT_EQ(files().getDataFromFile("small.bin").getSize(), 101u);
    // The 101 bytes were read just before without a bound and may be kept by now; a bound of 100
    // must refuse them all the same.
    EXPECT_TRUE(files().getDataFromFile("small.bin", 100).isNull());
}

// Only shipped files that stood unchanged for the settle time before the read are kept: a change
// within the same tick of a coarse file-system clock would otherwise leave the stamp as it was.
TEST_F(FileUtilsTest, OnlySettledShippedFilesAreKept) {
    put(resourceRoot() + "fresh.json", "f");
    const std::string saved = put(writable() + "save.json", "s");
    // The count may include files kept by earlier tests in the process, so it is compared with its
    // value at the start and not with zero.
    const size_t before = FileUtils::keptContentCount();
    EXPECT_EQ(files().getStringFromFile("fresh.json"), "f");
    EXPECT_EQ(FileUtils::keptContentCount(), before) << "a file written just now";

    // With the waiting time out of the way, only the kind of file decides: the save file is still
    // not kept, while the shipped one is kept at its next read.
    FileUtils::setSettleTime(-int64_t(3600) * 1000000000);
    EXPECT_EQ(files().getStringFromFile(saved), "s");
    EXPECT_EQ(FileUtils::keptContentCount(), before) << "a file of the writable directory";
    EXPECT_EQ(files().getStringFromFile("fresh.json"), "f");
    EXPECT_EQ(FileUtils::keptContentCount(), before + 1);
}

TEST_F(FileUtilsTest, TheWritablePathIsAbsoluteEndsWithASlashAndExists) {
    // Neither folder exists yet: setting the path must drop the "." segment, create both levels
    // and add the slash at the end.
    files().setWritablePath(base() + "nested/./data2");
    EXPECT_EQ(files().getWritablePath(), base() + "nested/data2/");
    EXPECT_TRUE(std::filesystem::is_directory(base() + "nested/data2"));
    files().setResourceRoot(base() + "res/");
    // The resource root was passed with a slash at the end and is returned without one, the
    // opposite of the writable path, so code that joins names to it must add the slash.
    EXPECT_EQ(files().getResourceRoot() + "/", resourceRoot());
}

}  // namespace
