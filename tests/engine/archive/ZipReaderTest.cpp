/*
 * Reads small archives through ZipReader and checks contents, entry details and result codes. Most
 * tests write a fixture archive to a temporary directory, open it and work on the current entry:
 * query it, open it, read until 0 or a negative code, then perhaps move on. Others feed the reader
 * missing files, text, damaged bytes or an archive held in memory. Results are compared with exact
 * codes where the cause is clear, and only for being negative where several failures are possible.
 */
#include "engine/archive/ZipReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "ZipFixture.h"
#include "engine/archive/Base64.h"

using engine::archive::ZipEntryInfo;
using engine::archive::ZipGlobalInfo;
using engine::archive::ZipReader;
using testsupport::ZipFixtureEntry;
using namespace engine::archive;

namespace {

// Each test gets a fresh directory of its own, removed with its contents afterwards.
class ZipReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "marlowen-zip-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        directory = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    // The file name is fixed, so a test has one fixture at a time. A failed write is reported with
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    std::string write(const std::vector<ZipFixtureEntry>& entries) {
        std::string path = directory + "/fixture.zip";
        std::string error;
        EXPECT_TRUE(testsupport::writeZipFixture(path, entries, &error)) << error;
        return path;
    }

    // Reads the open current entry to its end in 1024-byte chunks; a negative result is kept.
    static int64_t readAll(ZipReader& reader, std::string& content) {
        // Smaller than the larger fixtures, so their content has to be put together from several
        // reads. What was read before a failure stays in content.
        char chunk[1024];
        int64_t count;
        while ((count = reader.readCurrentEntry(chunk, sizeof chunk)) > 0) content.append(chunk, count);
        return count;
    }

    std::string directory;
};

TEST_F(ZipReaderTest, WalksEntriesInArchiveOrder) {
    std::string big(50000, 'k');
    // Breaks up the run of equal letters with changing bytes, zeros among them, so that a
    // misplaced chunk would show.
    for (size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>(i);
    ZipReader reader;
    // The names are deliberately unsorted: zeta comes first and alpha last, so a reader that
    // sorted them would fail. The last entry is stored without compression.
    ASSERT_EQ(reader.open(write({ZipFixtureEntry::file("zeta.txt", "last letter"), ZipFixtureEntry::directory("dir/"),
                                 ZipFixtureEntry::file("dir/big.bin", big),
                                 ZipFixtureEntry::file("alpha.txt", std::string("a\0b", 3)).uncompressed()})),
              ZIP_RESULT_OK);
    ZipGlobalInfo global;
    ASSERT_EQ(reader.getGlobalInfo(global), ZIP_RESULT_OK);
    EXPECT_EQ(global.entryCount, 4u);

    const std::pair<std::string, std::string> expected[] = {
        {"zeta.txt", "last letter"}, {"dir/", ""}, {"dir/big.bin", big}, {"alpha.txt", std::string("a\0b", 3)}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].first);
        ZipEntryInfo info;
        ASSERT_EQ(reader.getCurrentEntryInfo(info), ZIP_RESULT_OK);
        EXPECT_EQ(info.name, expected[i].first);
        EXPECT_EQ(info.isDirectory, i == 1);
        EXPECT_FALSE(info.isLink);
        EXPECT_EQ(info.uncompressedSize, expected[i].second.size());
        // The directory entry is opened and read like the rest and yields no bytes.
        ASSERT_EQ(reader.openCurrentEntry(), ZIP_RESULT_OK);
        std::string content;
        EXPECT_EQ(readAll(reader, content), 0);
        EXPECT_EQ(content, expected[i].second);
        EXPECT_EQ(reader.closeCurrentEntry(), ZIP_RESULT_OK);
        // Stepping past the last entry reports the end of the list, and the reader then stays
        // there: the query after the loop gets the same code.
        EXPECT_EQ(reader.goToNextEntry(), i < 3 ? ZIP_RESULT_OK : ZIP_RESULT_END_OF_LIST);
    }
    ZipEntryInfo past;
    EXPECT_EQ(reader.getCurrentEntryInfo(past), ZIP_RESULT_END_OF_LIST);
}

TEST_F(ZipReaderTest, EncryptedEntriesNeedTheirPassword) {
    const std::string secret = "room pack contents, room pack contents, room pack contents";
    for (auto method : {ZipFixtureEntry::Encryption::TraditionalPkware, ZipFixtureEntry::Encryption::Aes256}) {
        SCOPED_TRACE(method == ZipFixtureEntry::Encryption::Aes256 ? "AES-256" : "traditional PKWARE");
        ZipReader reader;
        ASSERT_EQ(reader.open(write({ZipFixtureEntry::file("room.txt", secret).encrypted(method, "s3cret")})),
                  ZIP_RESULT_OK);
        ZipEntryInfo info;
        ASSERT_EQ(reader.getCurrentEntryInfo(info), ZIP_RESULT_OK);
        EXPECT_TRUE(info.isEncrypted);

        ASSERT_EQ(reader.openCurrentEntry("s3cret"), ZIP_RESULT_OK);
        std::string content;
        EXPECT_EQ(readAll(reader, content), 0);
        EXPECT_EQ(content, secret);

        // An encrypted entry opened without a password gives the same code as a wrong one. No
        // close stands between these attempts, so opening has to work again after an earlier open.
        EXPECT_EQ(reader.openCurrentEntry(), ZIP_RESULT_BAD_PASSWORD);
        // A wrong password may pass the one- or two-byte check by chance; the data then fails.
        for (const char* wrong : {"wrong", "S3cret", "s3cre", "x"}) {
            ZipResult opened = reader.openCurrentEntry(wrong);
            if (opened == ZIP_RESULT_OK) {
                std::string garbage;
                // With a one-byte check about one wrong password in 256 gets this far. The read
                // must then end in a negative code, not in a quiet 0 after garbage.
                EXPECT_LT(readAll(reader, garbage), 0) << wrong;
            } else {
                EXPECT_EQ(opened, ZIP_RESULT_BAD_PASSWORD) << wrong;
            }
        }
    }
}

TEST_F(ZipReaderTest, LongNamesComeWholeWithTheirLength) {
    const std::string longName = std::string(1096, 'n') + ".txt";
    ZipReader reader;
    ASSERT_EQ(reader.open(write({ZipFixtureEntry::file(longName, "x")})), ZIP_RESULT_OK);
    ZipEntryInfo info;
    ASSERT_EQ(reader.getCurrentEntryInfo(info), ZIP_RESULT_OK);
    EXPECT_EQ(info.name, longName);

    char small[1024];
    // Filled with a letter, so the terminator expected at the start must have been written by the
    // call.
    std::memset(small, 'z', sizeof small);
    size_t length = 0;
    EXPECT_EQ(reader.getCurrentEntryName(small, sizeof small, length), ZIP_RESULT_NAME_TOO_LONG);
    // The full length, 1096 + 4, is reported even though the buffer is too small, so a caller can
    // allocate and ask again.
    EXPECT_EQ(length, 1100u);
    EXPECT_EQ(small[0], '\0') << "never a cut, unterminated name";

    // 1100 characters and the terminator: the smallest buffer that holds the name.
    std::vector<char> roomy(1101);
    EXPECT_EQ(reader.getCurrentEntryName(roomy.data(), roomy.size(), length), ZIP_RESULT_OK);
    EXPECT_EQ(std::string(roomy.data()), longName);
}

TEST_F(ZipReaderTest, ReportsLinkEntries) {
    ZipReader reader;
    // Only the entry details are read; the link itself is not opened.
    ASSERT_EQ(reader.open(write({ZipFixtureEntry::link("link", "/etc/passwd")})), ZIP_RESULT_OK);
    ZipEntryInfo info;
    ASSERT_EQ(reader.getCurrentEntryInfo(info), ZIP_RESULT_OK);
    EXPECT_TRUE(info.isLink);
    EXPECT_FALSE(info.isDirectory);
}

TEST_F(ZipReaderTest, FailsCleanlyOnWhatIsNotAnArchive) {
    // One reader goes through all the failures, so each failed open must leave it fit for the
    // next.
    ZipReader reader;
    EXPECT_EQ(reader.open(directory + "/missing.zip"), ZIP_RESULT_ERROR);
    std::ofstream(directory + "/text.zip") << "this is not a zip archive at all";
    EXPECT_EQ(reader.open(directory + "/text.zip"), ZIP_RESULT_BAD_ARCHIVE);
    EXPECT_FALSE(reader.isOpen());
    // Starts with the signature of an end record, but text stands where the fields should be.
    // Which error results is left open; it only has to be negative.
    const char garbage[] = "PK\x05\x06 truncated end record";
    EXPECT_LT(reader.openMemory(garbage, sizeof garbage), 0);

    ZipEntryInfo info;
    char buffer[16];
    // With no archive open the calls report an error, which keeps this apart from the end-of-list
    // code of a reader that has walked past its last entry.
    EXPECT_EQ(reader.getCurrentEntryInfo(info), ZIP_RESULT_ERROR);
    EXPECT_EQ(reader.openCurrentEntry(), ZIP_RESULT_ERROR);
    EXPECT_EQ(reader.readCurrentEntry(buffer, sizeof buffer), ZIP_RESULT_ERROR);
    EXPECT_EQ(reader.goToNextEntry(), ZIP_RESULT_ERROR);
}

TEST_F(ZipReaderTest, EntryOfAnUnknownMethodIsUnsupported) {
    // One stored entry whose central record says every flag and an unknown compression and
    // encryption method; libzip leaked when asked to open it without a password.
    const std::string archive = engine::archive::Base64::decode(
        "UEsDBBQAAAAAAAAAAVAL+UNWBgAAAAYAAAAFAAAAYC50eHRzdG9yZWRQSwECFAMUAP////8AACFQC/lDVgYAAAAGAAAABQAA"
        "AAAAAAAAAAAAgAEAAAIAYS50eHRQSwUGAAAAAAEAAQAzAAAAKQAAAAAA").value();
    ZipReader reader;
    ASSERT_EQ(reader.openMemory(archive.data(), archive.size()), ZIP_RESULT_OK);
    // The code is the same with and without a password, so a caller is not led to ask for another
    // password when none would help.
    EXPECT_EQ(reader.openCurrentEntry(), ZIP_RESULT_UNSUPPORTED);
    EXPECT_EQ(reader.openCurrentEntry("password"), ZIP_RESULT_UNSUPPORTED);
}

TEST_F(ZipReaderTest, ReadsAnArchiveInMemory) {
    std::string path = write({ZipFixtureEntry::file("a.txt", "memory")});
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ZipReader reader;
    ASSERT_EQ(reader.openMemory(bytes.data(), bytes.size()), ZIP_RESULT_OK);
    // Overwrites the bytes after opening but before the first read, so a reader that still used
    // the caller's buffer would find zeros.
    bytes.assign(bytes.size(), '\0');  // the reader keeps its own copy
    ASSERT_EQ(reader.openCurrentEntry(), ZIP_RESULT_OK);
    std::string content;
    EXPECT_EQ(readAll(reader, content), 0);
    EXPECT_EQ(content, "memory");
}

}  // namespace
