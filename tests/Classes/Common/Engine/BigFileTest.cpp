// The resource-pack reader under the file utilities: name mapping, deciphering, the cache and
// the inert states, on packs built by the test's own pack writer.
#include "Common/Engine/BigFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "Classes/GameStoreFixture.h"
#include "ResourcePack.h"
#include "engine/base/Log.h"
#include "platform/EngineHelper.h"
#include "platform/FakeJavaBackend.h"

namespace {

using testsupport::ResourcePack;

// Serves both as the package name the fake Java side reports and as the key the pack writer
// enciphers with. The two must be equal for the reader to decipher anything.
constexpr const char* kKey = "com.marlowen.test";

// The reader is a process-wide instance that takes up the index when it is made. So a test writes
// its files and the index first and creates the reader after that; the file contents may still
// change later.
class BigFileTest : public game_test::GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        // Has to be answered before a test makes the reader, which derives its key from this name.
        answerPackageName(kKey);
    }
    void TearDown() override {
        // The reader goes first, so that no lookup runs through it once its package name and files
        // are taken away.
        BigFile::destroyInstance();
        platform::FakeJavaBackend::shared().reset();
        GameStoreFixture::TearDown();
    }

    // Answers the Java call for the package name. An empty string plays a device that gives no
    // name.
    static void answerPackageName(const std::string& name) {
        platform::FakeJavaBackend::shared().answer(
            {platform::EngineHelper::kClassPath, "getPackageName", "()Ljava/lang/String;"}, name);
    }
    ResourcePack pack() const { return ResourcePack(resourceRoot(), kKey); }
    // Goes through the file utilities and not through the reader itself, so a test sees the
    // mapping and the deciphering the way the game does.
    static std::string read(const std::string& name) { return files().getStringFromFile(name); }
};

TEST_F(BigFileTest, ListedResourcesAreFoundUnderTheirPhysicalNamesOthersUnderTheirOwn) {
    ResourcePack p = pack();
    p.renamed("layouts/lyGame.ccbi", "packed/7.bin", "the layout");
    p.plain("layouts/lyOther.ccbi", "another layout");
    p.writeIndex();
    files().addSearchPath("layouts");
    // Made for its effect alone: from here on lookups and reads of the file utilities pass through
    // the pack.
    BigFile::getInstance();

    // The search path turns "lyGame.ccbi" into "layouts/lyGame.ccbi", which the index maps to
    // "packed/7.bin" below the prefix "assets/". The mapping therefore applies to the name with
    // its folder, not to the name as asked for.
    EXPECT_EQ(files().fullPathForFilename("lyGame.ccbi"), "assets/packed/7.bin");
    EXPECT_EQ(read("lyGame.ccbi"), "the layout");
    EXPECT_EQ(files().fullPathForFilename("lyOther.ccbi"), "assets/layouts/lyOther.ccbi");
    EXPECT_EQ(read("layouts/lyOther.ccbi"), "another layout");
}

TEST_F(BigFileTest, MarkedFilesComeBackDecipheredOthersByteForByte) {
    ResourcePack p = pack();
    // The length is given because the constructor from a plain literal would stop at the first
    // zero and keep just "a". Zeros inside the data show that contents are handled by length.
    const std::string withZeros("a\0b\0c", 5);
    p.enciphered("data/secret.json", withZeros);
    // Renaming and enciphering are combined here, so the mark has to be found for a file whose
    // physical name differs from the one asked for.
    p.renamedEnciphered("levels.png", "x/1.bin", "level bytes");
    p.plain("data/open.json", "stored as is");
    p.writeIndex();
    BigFile::getInstance();

    EXPECT_EQ(read("data/secret.json"), withZeros);
    EXPECT_EQ(read("levels.png"), "level bytes");
    EXPECT_EQ(read("data/open.json"), "stored as is");
    // A file under an absolute path goes through the same reader.
    EXPECT_EQ(read((resourceRoot() / "data/secret.json").string()), ResourcePack::encipher(withZeros, kKey))
        << "an absolute path is not below the pack prefix \"assets/\"";
}

TEST_F(BigFileTest, TheCipherIsItsOwnInverseAndRestartsForEveryBuffer) {
    ResourcePack p = pack();
    p.writeIndex();
    BigFile* reader = BigFile::getInstance();

    // The cipher combines the data with the keystream by exclusive or, so a buffer of zeros comes
    // back as the keystream itself. The known bytes must not be more than the 32 held here, since
    // the comparison reads as many from the buffer as the known list has.
    unsigned char zeros[32] = {};
    reader->rc4_crypt(zeros, sizeof zeros);
    EXPECT_TRUE(std::equal(std::begin(ResourcePack::kKnownKeystream), std::end(ResourcePack::kKnownKeystream), zeros))
        << "the first keystream bytes of the key, known in advance";
    // A second call on the same reader: were the cipher's state carried on from the first, these
    // five bytes would continue the stream after byte 32 instead of repeating its start.
    unsigned char shorter[5] = {};
    reader->rc4_crypt(shorter, sizeof shorter);
    EXPECT_TRUE(std::equal(shorter, shorter + 5, zeros)) << "every buffer starts the keystream from its first byte";

    std::string text = "Deciphering twice gives the bytes back";
    const std::string original = text;
    // Works in place and keeps the length, so the same call with the same size reverses it.
    reader->rc4_crypt(reinterpret_cast<unsigned char*>(text.data()), static_cast<int64_t>(text.size()));
    EXPECT_NE(text, original);
    EXPECT_EQ(text, ResourcePack::encipher(original, kKey));
    reader->rc4_crypt(reinterpret_cast<unsigned char*>(text.data()), static_cast<int64_t>(text.size()));
    EXPECT_EQ(text, original);
}

TEST_F(BigFileTest, WithTheCacheOffAnEncipheredFileIsReadAndDecipheredEveryTime) {
    ResourcePack p = pack();
    p.enciphered("a.json", "first");
    p.writeIndex();
    BigFile* reader = BigFile::getInstance();
    ASSERT_FALSE(reader->isCacheEnabled());

    EXPECT_EQ(read("a.json"), "first");
    // The file is rewritten on disk without a new index. The mark belongs to the name, so the new
    // contents are still deciphered.
    p.enciphered("a.json", "second");
    EXPECT_EQ(read("a.json"), "second");
    EXPECT_EQ(reader->cachedFileCount(), 0u);
}

TEST_F(BigFileTest, WithTheCacheOnFilesAreKeyedByTheirLastPathComponent) {
    ResourcePack p = pack();
    p.enciphered("one/same.json", "from one");
    p.enciphered("two/same.json", "from two");
    p.writeIndex();
    // createInstance(true) takes the place of getInstance here because the cache is off by
    // default.
    BigFile* reader = BigFile::createInstance(true);

    EXPECT_EQ(read("one/same.json"), "from one");
    // Both files share the key "same.json". The first read stores "from one" under it, so neither
    // the rewritten file nor the one in the other folder is looked at until the cache is cleared.
    p.enciphered("one/same.json", "changed on disk");
    EXPECT_EQ(read("one/same.json"), "from one") << "the second read is served from the cache";
    EXPECT_EQ(read("two/same.json"), "from one") << "another folder, the same key";
    EXPECT_EQ(reader->cachedFileCount(), 1u);
    // With the cache empty the next read decides what the key holds, which is now the file of
    // folder two.
    reader->clearDataCache();
    EXPECT_EQ(read("two/same.json"), "from two");
}

TEST_F(BigFileTest, TheIndexDecidesThePackPrefix) {
    ResourcePack p = pack();
    p.enciphered("a.json", "deciphered");
    p.writeIndex();
    BigFile* reader = BigFile::getInstance();
    EXPECT_TRUE(reader->isIndexPresent());
    EXPECT_TRUE(reader->isIndexLoaded());
    EXPECT_EQ(reader->getPackPrefix(), "assets/");

    // An index found under an absolute search path: the prefix is that folder, and the decode
    // keys are relative to it.
    BigFile::destroyInstance();
    // The second pack lies outside the resource root but uses the same key, so a difference in
    // what is read comes from the prefix and not from the cipher.
    const std::filesystem::path outside = writableRoot() / "pack";
    ResourcePack elsewhere(outside, kKey);
    elsewhere.enciphered("b.json", "from the writable folder");
    elsewhere.writeIndex();
    // The first pack's index has to go, so that the one in the new folder is the one to be found;
    // the file "a.json" itself stays.
    std::filesystem::remove(resourceRoot() / ResourcePack::kIndexFile);
    files().addSearchPath(outside.string(), true);
    reader = BigFile::getInstance();
    EXPECT_EQ(reader->getPackPrefix(), outside.string() + "/");
    // Listed as "b.json" without a folder, it matches only after the prefix has been cut from the
    // full path.
    EXPECT_EQ(read("b.json"), "from the writable folder");
    EXPECT_EQ(read("a.json"), ResourcePack::encipher("deciphered", kKey)) << "outside the prefix: as stored";
}

TEST_F(BigFileTest, AMissingOrUnreadableIndexOrNoPackageNameLeavesTheReaderInert) {
    // indexKey enciphers the index and packageName is what the reader gets to decipher it with;
    // the reader works when an index is there and the two agree.
    struct Case {
        const char* name;
        bool writeIndex;
        std::string indexKey;
        std::string packageName;
    };
    const Case cases[] = {
        {"no index", false, kKey, kKey},
        {"an index enciphered with another key", true, "com.other.app", kKey},
        {"no package name", true, kKey, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old reader is dropped before its files are deleted, so each case begins with an
        // empty resource root and a reader that looks for the index anew.
        BigFile::destroyInstance();
        std::filesystem::remove_all(resourceRoot());
        ResourcePack p = pack();
        p.renamedEnciphered("a.json", "hidden.bin", "deciphered");
        p.enciphered("b.json", "deciphered too");
        if (c.writeIndex) p.writeIndexWithKey(c.indexKey);
        answerPackageName(c.packageName);

        engine::CapturingLog log;
        BigFile::getInstance();
        // The file exists just as "hidden.bin", so a lookup of "a.json" finds nothing without the
        // mapping. The unmapped "b.json" is still found and comes back as stored.
        EXPECT_EQ(files().fullPathForFilename("a.json"), "");
        EXPECT_EQ(read("b.json"), ResourcePack::encipher("deciphered too", kKey));
        // The package name is the key, so no log record may contain it, whichever way the index
        // failed.
        for (const engine::LogRecord& record : log.records()) {
            EXPECT_EQ(record.text.find(kKey), std::string::npos) << record.text;
        }
        // A missing package name is reported once, even though several lookups and reads ran
        // through the inert reader.
        if (c.packageName.empty()) { EXPECT_EQ(log.count("resource pack is disabled"), 1u); }
    }
}

// While names are mapped, any write can change what a lookup finds, so the file utilities drop
// their kept finds on every write; a reader that renames nothing must not cost that.
TEST_F(BigFileTest, OnlyAReaderThatRenamesResourcesTakesPartInLookups) {
    struct Case {
        const char* name;
        bool writeIndex;
        bool renames;
    };
    const Case cases[] = {
        {"no index", false, false},
        {"an index that only marks files enciphered", true, false},
        {"an index that renames a resource", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BigFile::destroyInstance();
        std::filesystem::remove_all(resourceRoot());
        ResourcePack p = pack();
        p.enciphered("b.json", "deciphered");
        // Without this the name "a.json" stands for no file at all, which is why the other cases
        // expect an empty path for it.
        if (c.renames) p.renamed("a.json", "hidden.bin", "renamed");
        if (c.writeIndex) p.writeIndex();
        BigFile::getInstance();

        EXPECT_EQ(read("b.json"), c.writeIndex ? "deciphered" : ResourcePack::encipher("deciphered", kKey));
        EXPECT_EQ(files().fullPathForFilename("a.json"), c.renames ? "assets/hidden.bin" : "");
        // The file written next lies in the writable folder and has nothing to do with the pack,
        // so a changed generation comes from the rule about renaming and not from the pack's
        // contents.
        const uint64_t before = files().getLookupGeneration();
        ASSERT_TRUE(files().writeStringToFile("{}", (writableRoot() / "progress.json").string()));
        EXPECT_EQ(files().getLookupGeneration() != before, c.renames);
    }
}

TEST_F(BigFileTest, AReadThatStopsShortIsNotDeciphered) {
    ResourcePack p = pack();
    p.enciphered("a.json", "deciphered");
    p.writeIndex();
    BigFile::getInstance();
    const std::string stored = ResourcePack::encipher("deciphered", kKey);
    // Plays a read that breaks off: it hands over 4 of the 10 stored bytes and reports failure.
    const engine::FileUtils::RawFileReader shortRead = [&](const std::string&, std::vector<unsigned char>& out) {
        out.assign(stored.begin(), stored.begin() + 4);
        return false;
    };
    std::vector<unsigned char> bytes;
    // The path lies under the prefix and the file is marked, so the failed read is the one reason
    // to leave the bytes alone. The partial bytes and the failure are both passed on.
    EXPECT_FALSE(BigFile::readThroughPack("assets/a.json", shortRead, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), stored.substr(0, 4));
}

TEST_F(BigFileTest, TheCacheTakesReadsFromTwoThreadsAtOnce) {
    ResourcePack p = pack();
    // The eight files hold 4096 times their own letter, "a" to "h", so a buffer mixed up between
    // files or deciphered twice does not match.
    for (int i = 0; i < 8; ++i) p.enciphered("f" + std::to_string(i) + ".json", std::string(4096, 'a' + i));
    p.writeIndex();
    BigFile* reader = BigFile::createInstance(true);

    // Collects wrong texts instead of asserting, so the checks can run on the main thread after
    // the join. Each thread gets a list of its own, so the lists need no lock.
    auto readAll = [](int rounds, std::vector<std::string>& wrong) {
        for (int round = 0; round < rounds; ++round) {
            for (int i = 0; i < 8; ++i) {
                const std::string text = files().getStringFromFile("f" + std::to_string(i) + ".json");
                if (text != std::string(4096, 'a' + i)) wrong.push_back(text.substr(0, 8));
            }
        }
    };
    std::vector<std::string> wrongOnEngineThread, wrongOnImageThread;
    std::thread imageThread([&] { readAll(50, wrongOnImageThread); });
    readAll(50, wrongOnEngineThread);
    imageThread.join();
    EXPECT_TRUE(wrongOnEngineThread.empty());
    EXPECT_TRUE(wrongOnImageThread.empty());
    // The two threads make 800 reads of 8 names. Both may miss the same name at the same time, and
    // still one entry per name remains.
    EXPECT_EQ(reader->cachedFileCount(), 8u);
}

}  // namespace
