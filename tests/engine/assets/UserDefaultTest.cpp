/*
 * Checks the key-value store that keeps settings in a JSON file, mostly by changing values,
 * writing them out and reloading. A change stays in memory and posts a flush task to the engine
 * thread queue; draining the queue, as the end of a frame does, writes the file, while flush()
 * writes at once. reload() drops the state in memory and reads the file again, which stands in for
 * a restart or a crash. The store and the queue are shared instances, so the fixture empties both
 * around a test.
 */
#include "engine/assets/UserDefault.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AssetsFixture.h"
#include "engine/base/Log.h"
#include "engine/core/EngineThreadQueue.h"

using engine::UserDefault;

namespace {

// Gives a test an empty store and an empty queue, with the store's file in the fixture's writable
// directory.
class UserDefaultTest : public assets_test::AssetsFixture {
protected:
    // The base class goes first because it prepares the directories. Clearing the queue removes
    // flush tasks left by earlier work, which would otherwise spoil the counts of pending tasks.
    void SetUp() override {
        AssetsFixture::SetUp();
        queue().clear();
        store().reset();
    }

    // Runs in the reverse order of SetUp: the store and the queue are emptied while the base
    // fixture is still in place.
    void TearDown() override {
        store().reset();
        queue().clear();
        AssetsFixture::TearDown();
    }

    static UserDefault& store() { return UserDefault::getInstance(); }
    static engine::EngineThreadQueue& queue() { return engine::EngineThreadQueue::shared(); }
    // What the director does at the end of every frame.
    static void endFrame() { queue().drain(); }
    std::string storeFile() const { return writable() + UserDefault::kFileName; }
};

// Texts that are not valid UTF-8 must survive as well: the file is JSON, which is UTF-8 only.
const std::vector<std::string> kAwkwardTexts = {
    "",
    "{\"finish\": 1, \"curStage\": 2, \"animState\": \"idle\"}",
    std::string("zero\0byte", 9),
    "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xe2\x80\xa8",
    "\xff\xfe",
    "\xc0\x80",          // overlong zero
    "\xed\xa0\x80",      // surrogate
    "\xf4\x90\x80\x80",  // beyond U+10FFFF
    "\xe2\x82",          // cut short
    "quote\" backslash\\ newline\n tab\t",
};

TEST_F(UserDefaultTest, EveryTypeSurvivesARestart) {
    store().setBoolForKey("bool.true", true);
    store().setBoolForKey("bool.false", false);
    store().setIntegerForKey("int.min", INT_MIN);
    store().setIntegerForKey("int.max", INT_MAX);
    store().setInteger64ForKey("int64.min", INT64_MIN);
    store().setInteger64ForKey("STORAGE_KEY_LIFE_CD_START", 1'700'000'000'123LL);
    // Floats and doubles are compared exactly after the reload, so their stored text must have
    // enough digits to give back the same value. The tiny one is the smallest subnormal float,
    // negated, which would turn into zero if subnormals were lost on the way.
    store().setFloatForKey("float.tenth", 0.1f);
    store().setFloatForKey("float.max", FLT_MAX);
    store().setFloatForKey("float.tiny", -FLT_TRUE_MIN);
    store().setDoubleForKey("double.tenth", 0.1);
    store().setDoubleForKey("double.small", 1e-300);
    // Holds the byte values 0 to 255 once, so zero bytes and bytes outside ASCII go through the
    // data path too.
    std::string allBytes;
    for (int i = 0; i < 256; ++i) allBytes += static_cast<char>(i);
    store().setDataForKey("data.all", engine::Data(allBytes.data(), allBytes.size()));
    store().setDataForKey("data.empty", engine::Data("", 0));
    for (size_t i = 0; i < kAwkwardTexts.size(); ++i) {
        // The awkward texts serve both as values and as keys, because either side has to be
        // encoded when JSON cannot hold it.
        store().setStringForKey("text." + std::to_string(i), kAwkwardTexts[i]);
        store().setStringForKey(kAwkwardTexts[i], "key " + std::to_string(i));
    }
    ASSERT_TRUE(store().flush());

    // From here on the values come from the file, not from memory.
    store().reload();
    // The defaults passed here are the opposite of the stored values, so a lost key cannot pass as
    // a correct answer.
    EXPECT_TRUE(store().getBoolForKey("bool.true", false));
    EXPECT_FALSE(store().getBoolForKey("bool.false", true));
    EXPECT_EQ(store().getIntegerForKey("int.min"), INT_MIN);
    EXPECT_EQ(store().getIntegerForKey("int.max"), INT_MAX);
    EXPECT_EQ(store().getInteger64ForKey("int64.min"), INT64_MIN);
    EXPECT_EQ(store().getInteger64ForKey("STORAGE_KEY_LIFE_CD_START"), 1'700'000'000'123LL);
    EXPECT_EQ(store().getFloatForKey("float.tenth"), 0.1f);
    EXPECT_EQ(store().getFloatForKey("float.max"), FLT_MAX);
    EXPECT_EQ(store().getFloatForKey("float.tiny"), -FLT_TRUE_MIN);
    EXPECT_EQ(store().getDoubleForKey("double.tenth"), 0.1);
    EXPECT_EQ(store().getDoubleForKey("double.small"), 1e-300);
    EXPECT_EQ(store().getDataForKey("data.all").toString(), allBytes);
    const engine::Data empty = store().getDataForKey("data.empty");
    // Stored empty data has size 0 but is not null; null is kept for an absent key.
    EXPECT_FALSE(empty.isNull());
    EXPECT_EQ(empty.getSize(), 0u);
    for (size_t i = 0; i < kAwkwardTexts.size(); ++i) {
        EXPECT_EQ(store().getStringForKey("text." + std::to_string(i), "absent"), kAwkwardTexts[i]) << i;
        EXPECT_EQ(store().getStringForKey(kAwkwardTexts[i], "absent"), "key " + std::to_string(i)) << i;
    }
}

TEST_F(UserDefaultTest, AnAbsentKeyGivesTheDefaultAndAnEmptyOneDoesNot) {
    EXPECT_FALSE(store().hasKey("asd213_z1"));
    EXPECT_EQ(store().getStringForKey("asd213_z1", "{}"), "{}");
    EXPECT_EQ(store().getIntegerForKey("KestrowAppConfig_adSourceFirstSaveVersion_no1", -1), -1);
    EXPECT_TRUE(store().getBoolForKey("asd213_d1", true));
    // Data has no default argument here, so null is what tells the caller that the key is absent.
    EXPECT_TRUE(store().getDataForKey("data").isNull());

    store().setStringForKey("asd213_z1", "");
    store().setDataForKey("data", engine::Data("", 0));
    ASSERT_TRUE(store().flush());
    store().reload();
    EXPECT_TRUE(store().hasKey("asd213_z1"));
    // The default depends on whether the key exists, not on whether its value is empty.
    EXPECT_EQ(store().getStringForKey("asd213_z1", "{}"), "");
    EXPECT_FALSE(store().getDataForKey("data").isNull());

    store().deleteValueForKey("asd213_z1");
    // The deletion has to reach the file as well, or the reload would bring the key back.
    ASSERT_TRUE(store().flush());
    store().reload();
    EXPECT_FALSE(store().hasKey("asd213_z1"));
    EXPECT_EQ(store().getStringForKey("asd213_z1", "{}"), "{}");
}

TEST_F(UserDefaultTest, AFrameThatChangedTheStoreWritesItOnceAtItsEnd) {
    store().setIntegerForKey("a", 1);
    store().setIntegerForKey("b", 2);
    // Both changes share one flush task: the second finds a write already waiting.
    EXPECT_EQ(queue().pending(), 1u);
    // Nothing touches the file until the queue is drained.
    EXPECT_FALSE(exists(storeFile()));
    endFrame();
    store().reload();
    EXPECT_EQ(store().getIntegerForKey("b"), 2);

    // Writing a value the store already holds changes nothing, so nothing is posted.
    store().setIntegerForKey("b", 2);
    EXPECT_EQ(queue().pending(), 0u);

    store().setIntegerForKey("b", 3);
    endFrame();
    store().setIntegerForKey("b", 4);  // next frame, not yet at its end: lost in a crash
    // The 4 existed only in memory, so the reload returns the 3 written at the last frame end.
    store().reload();
    EXPECT_EQ(store().getIntegerForKey("b"), 3);
}

TEST_F(UserDefaultTest, ADroppedFlushTaskDoesNotStopLaterFrameWrites) {
    store().setIntegerForKey("a", 1);
    queue().clear();  // as a director reset does
    // The first flush task is gone although its change was never written. The store has to notice
    // that no task is waiting any more; believing its write still posted, it would not write again
    // until something else flushed it.
    store().setIntegerForKey("a", 2);
    EXPECT_EQ(queue().pending(), 1u);
    endFrame();
    store().reload();
    EXPECT_EQ(store().getIntegerForKey("a"), 2);
}

TEST_F(UserDefaultTest, AChangeMadeDuringTheFrameEndIsWrittenAtTheNextOne) {
    store().setIntegerForKey("a", 1);
    // Queue order matters: the flush for 1 was posted first and runs first, then this task sets 2.
    // The write it asks for lands in the queue during the drain and waits for the next one, which
    // is why one task is pending after the first endFrame().
    queue().post([] { UserDefault::getInstance().setIntegerForKey("a", 2); });
    endFrame();
    EXPECT_EQ(queue().pending(), 1u);
    endFrame();
    store().reload();
    EXPECT_EQ(store().getIntegerForKey("a"), 2);
}

// A process that changes a setting and exits at once: the change is in the file afterwards.
void expectAChangeJustBeforeExitToBeWritten(UserDefault& store) {
    // The block runs in a child process, so the change never enters this process's memory.
    // std::exit runs the registered exit handlers and static destructors, which is where the
    // pending change gets written.
    EXPECT_EXIT(
        {
            store.setStringForKey("written", "at exit");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // Only the reload makes the child's write visible here, through the file both processes share.
    store.reload();
    EXPECT_EQ(store.getStringForKey("written"), "at exit");
}

TEST_F(UserDefaultTest, ExitWritesPendingChanges) {
    store().getFilePath();  // the store is in use before the process ends
    expectAChangeJustBeforeExitToBeWritten(store());
}

// What the write at exit uses must outlive the handler, also when a write before it was the
// first to need it.
TEST_F(UserDefaultTest, ExitWritesPendingChangesAfterAnEarlierWrite) {
    store().setIntegerForKey("earlier", 1);
    ASSERT_TRUE(store().flush());
    expectAChangeJustBeforeExitToBeWritten(store());
    // The child inherited this value, and the write at exit stores the whole content, so the
    // earlier key must still be there beside the new one.
    EXPECT_EQ(store().getIntegerForKey("earlier"), 1);
}

TEST_F(UserDefaultTest, AWriteInterruptedBeforeTheRenameLeavesTheOldFile) {
    store().setStringForKey("level", "old");
    ASSERT_TRUE(store().flush());
    const std::string before = slurp(storeFile());

    store().setStringForKey("level", "new");
    // Returning false stops the write after the temporary file is complete but before it replaces
    // the real one, as a crash at that moment would.
    files().setBeforeRenameHook([](const std::string&, const std::string&) { return false; });
    EXPECT_FALSE(store().flush());
    // The old file must be unchanged byte for byte, with the new content only in the .tmp file
    // next to it.
    EXPECT_EQ(slurp(storeFile()), before);
    EXPECT_TRUE(exists(storeFile() + ".tmp"));

    // The pending change is kept and goes out with the next successful write.
    files().setBeforeRenameHook(nullptr);
    EXPECT_TRUE(store().flush());
    store().reload();
    EXPECT_EQ(store().getStringForKey("level"), "new");

    // After a crash the leftover temporary file is ignored.
    store().setStringForKey("level", "newest");
    files().setBeforeRenameHook([](const std::string&, const std::string&) { return false; });
    store().flush();
    files().setBeforeRenameHook(nullptr);
    // "newest" exists in memory and in the temporary file only. The reload drops the first and
    // ignores the second, so the last completed write, "new", comes back.
    store().reload();
    EXPECT_EQ(store().getStringForKey("level"), "new");
}

TEST_F(UserDefaultTest, EachCorruptFileLoadsEmptyIsLoggedAndKeptAsideUnderItsOwnName) {
    store().setStringForKey("k", "v");
    ASSERT_TRUE(store().flush());
    const std::string valid = slurp(storeFile());
    // The cases are a file cut in half, text that is no JSON, JSON of the wrong shape, a format
    // number other than 1, a number where a text is expected, a hex pair with invalid digits, and
    // bare zero bytes.
    const std::vector<std::string> corrupt = {
        valid.substr(0, valid.size() / 2),
        "garbage",
        "[1, 2]",
        R"({"format": 2, "values": {}})",
        R"({"format": 1, "values": {"k": 5}})",
        R"({"format": 1, "values": {}, "hexValues": [["6b", "zz"]]})",
        std::string("\0\0\0", 3),
    };
    for (size_t i = 0; i < corrupt.size(); ++i) {
        const std::string& text = corrupt[i];
        put(storeFile(), text);
        // A new capture per round, so a warning from an earlier file cannot satisfy this check.
        engine::CapturingLog log;
        store().reload();
        // Some of these files contain a readable part, but a corrupt file is dropped as a whole
        // and leaves no keys behind.
        EXPECT_FALSE(store().hasKey("k")) << text;
        EXPECT_TRUE(log.contains("corrupt", engine::LogLevel::Warning)) << text;
        // Earlier copies stay as they were.
        for (size_t kept = 0; kept <= i; ++kept) {
            // The first copy ends in ".corrupt", later ones in ".corrupt.1", ".corrupt.2" and so
            // on. Going over the earlier names again in each round catches a new copy that
            // overwrites an old one.
            const std::string name = storeFile() + ".corrupt" + (kept == 0 ? "" : "." + std::to_string(kept));
            EXPECT_EQ(slurp(name), corrupt[kept]) << name;
        }
    }
    // A missing file is an empty store without complaint.
    std::filesystem::remove(storeFile());
    engine::CapturingLog log;
    store().reload();
    EXPECT_FALSE(store().hasKey("k"));
    EXPECT_FALSE(log.contains("", engine::LogLevel::Warning));
}

// Values are kept as text, so a getter of another type parses whatever text is there.
TEST_F(UserDefaultTest, ReadingAnotherTypeConvertsTheStoredText) {
    store().setIntegerForKey("int", 42);
    store().setStringForKey("digits", "12abc");
    store().setStringForKey("word", "true");
    store().setBoolForKey("flag", true);
    store().setInteger64ForKey("big", int64_t(1) << 40);
    store().setInteger64ForKey("huge", INT64_MAX);
    store().setDoubleForKey("real", -2.75);
    store().setStringForKey("notHex", "xyz");

    EXPECT_EQ(store().getStringForKey("int"), "42");
    EXPECT_EQ(store().getFloatForKey("int"), 42.0f);
    // Parsing stops at the first character that is no digit: "12abc" gives 12.
    EXPECT_EQ(store().getIntegerForKey("digits"), 12);
    EXPECT_TRUE(store().getBoolForKey("word"));
    // The stored text of a bool has no leading digits and reads as 0. The default 7 is not used,
    // because the key exists.
    EXPECT_EQ(store().getIntegerForKey("flag", 7), 0);
    // 1 << 40 is 1099511627776, beyond the int range, so it is clamped to INT_MAX instead of being
    // cut to its low bits.
    EXPECT_EQ(store().getIntegerForKey("big"), INT_MAX);
    EXPECT_EQ(store().getDoubleForKey("huge"), 9223372036854775807.0);
    // The fraction is cut off towards zero: -2.75 gives -2, not -3.
    EXPECT_EQ(store().getIntegerForKey("real"), -2);
    // "42" is not the text "true", so it reads as false, even though the number is not zero and
    // the default is true.
    EXPECT_FALSE(store().getBoolForKey("int", true));
    engine::CapturingLog log;
    // Text that is not hexadecimal cannot become data. The result is null, and the log names the
    // key.
    EXPECT_TRUE(store().getDataForKey("notHex").isNull());
    EXPECT_TRUE(log.contains("notHex"));
}

TEST_F(UserDefaultTest, TheFileIsOneJsonLineInTheChosenDirectory) {
    EXPECT_EQ(store().getFilePath(), storeFile());
    store().setStringForKey("name", "Ann");
    store().setIntegerForKey("level", 12);
    ASSERT_TRUE(store().flush());
    // Keys are written in sorted order, so "level" precedes "name" although it was set later, and
    // the number 12 is stored as text. A change to this layout also affects files already written.
    EXPECT_EQ(slurp(storeFile()), R"({"format": 1, "hexValues": [], "values": {"level": "12", "name": "Ann"}})" "\n");

    const std::string other = base() + "other/";
    std::filesystem::create_directories(other);
    store().setDirectory(other);
    // Changing the directory switches to the file there. None exists yet, so the store starts
    // empty and does not carry over the old keys.
    EXPECT_FALSE(store().hasKey("name"));
    store().setBoolForKey("moved", true);
    ASSERT_TRUE(store().flush());
    EXPECT_TRUE(exists(other + UserDefault::kFileName));
    // Setting the directory already in use must not lose values that were flushed to it.
    store().setDirectory(other);
    EXPECT_TRUE(store().getBoolForKey("moved"));
}

}  // namespace
