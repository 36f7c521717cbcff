/*
 * Writes settings files into a shipped and a writable folder, loads them into the
 * DeploymentSettings singleton and reads typed values back. A read goes through the layers from
 * the top: values given at run time, the writable file, the shipped file, then the caller's
 * default. A file value that does not fit is logged and passed over, while a bad command line
 * value throws. The singleton outlives a test, so the fixture resets it before and after, and a
 * changed file counts only after the next load().
 */
#include "engine/assets/DeploymentSettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ScopedSettings.h"
#include "engine/base/Log.h"

namespace {

namespace fs = std::filesystem;
using engine::DeploymentSettings;
using engine::SettingError;

// The shipped values also set the type a command line value must have: 10000 asks for an integer,
// 0.5 for a number, false for a flag, and the empty proxy takes any text.
constexpr const char* kShipped =
    "; shipped defaults\n"
    "[http]\n"
    "connectTimeout = 10000\n"
    "proxy =\n"
    "caFile = /etc/ca.pem\n"
    "[audio]\n"
    "volume = 0.5\n"
    "muted = false\n"
    "[packs]\n"
    "password = shipped-secret-9f3\n";

class DeploymentSettingsTest : public ::testing::Test {
protected:
    // The folder is named by process id alone, so tests of one process share it; removing it first
    // keeps the files of an earlier test out of the next.
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("marlowen-settings-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "assets");
        fs::create_directories(root_ / "data");
        settings().reset();
    }
    void TearDown() override {
        settings().reset();
        fs::remove_all(root_);
    }

    static DeploymentSettings& settings() { return DeploymentSettings::getInstance(); }

    // The folder is "assets" or "data"; both hold a file of the same name, and writing again
    // replaces the old text whole.
    void write(const std::string& folder, const std::string& text) {
        std::ofstream(root_ / folder / DeploymentSettings::kFileName, std::ios::binary) << text;
    }
    // The order of the arguments decides the precedence: the shipped folder first, then the
    // writable one that overrides it.
    void load() { settings().load((root_ / "assets").string(), (root_ / "data").string()); }
    std::string localFile() const { return (root_ / "data" / DeploymentSettings::kFileName).string(); }

    fs::path root_;
    engine::CapturingLog log_;
};

// Missing files are a normal state: the reads fall through to the defaults and nothing is logged.
TEST_F(DeploymentSettingsTest, NoFileReadsTheCallersDefaults) {
    load();
    EXPECT_EQ(settings().getText("http", "proxy", "direct"), "direct");
    EXPECT_EQ(settings().getInteger("http", "connectTimeout", 42), 42);
    EXPECT_DOUBLE_EQ(settings().getNumber("audio", "volume", 0.25), 0.25);
    EXPECT_TRUE(settings().getFlag("audio", "muted", true));
    EXPECT_FALSE(settings().hasKey("http", "proxy"));
    EXPECT_TRUE(log_.records().empty());
}

TEST_F(DeploymentSettingsTest, TheWritableFileOverridesKeyByKeyAndGivenValuesOverrideBoth) {
    write("assets", kShipped);
    // Only connectTimeout is overridden; caFile sits in the same section and must still come from
    // the shipped file, so sections are merged and not replaced.
    write("data", "[http]\nconnectTimeout = 2500\n");
    load();
    EXPECT_EQ(settings().getInteger("http", "connectTimeout", 1), 2500);
    EXPECT_EQ(settings().getText("http", "caFile", ""), "/etc/ca.pem");
    EXPECT_DOUBLE_EQ(settings().getNumber("audio", "volume", 1.0), 0.5);
    // A key shipped empty is present: the empty text wins over the caller's default.
    EXPECT_EQ(settings().getText("http", "proxy", "http://fallback"), "");

    settings().giveFromCommandLine("http.connectTimeout=700");
    settings().giveFromCommandLine("http.caFile=/tmp/other.pem");
    EXPECT_EQ(settings().getInteger("http", "connectTimeout", 1), 700);
    EXPECT_EQ(settings().getText("http", "caFile", ""), "/tmp/other.pem");

    // Loading the files again keeps what the command line gave.
    load();
    EXPECT_EQ(settings().getInteger("http", "connectTimeout", 1), 700);
}

TEST_F(DeploymentSettingsTest, ABrokenFileIsLoggedOnceAndLeftOutWhole) {
    write("assets", kShipped);
    // One text has a line that is neither section nor assignment, the other has bytes that cannot
    // occur in UTF-8. Both start with a valid connectTimeout = 1, which must not be taken: the
    // read gives the shipped 10000.
    const std::string broken[] = {
        "[http]\nconnectTimeout = 1\nthis line is no setting\n",
        std::string("[http]\nconnectTimeout = 1\nproxy = \xff\xfe\n"),
    };
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        log_.clear();
        settings().reset();
        write("data", text);
        load();
        // The second load meets the same broken file, and the count below shows that it adds no
        // second warning.
        load();
        EXPECT_EQ(settings().getInteger("http", "connectTimeout", 1), 10000);
        EXPECT_EQ(log_.count(localFile(), engine::LogLevel::Warning), 1u);
    }
}

// Every load reads the files again: a changed file gives its new keys, one that broke is left out.
TEST_F(DeploymentSettingsTest, EveryLoadReadsTheFilesAgain) {
    write("assets", kShipped);
    write("data", "[http]\nconnectTimeout = 2500\n");
    load();
    load();
    EXPECT_EQ(settings().getInteger("http", "connectTimeout", 1), 2500);
    write("data", "[http]\nconnectTimeout = 40\n[audio]\nmuted = true\n");
    load();
    EXPECT_EQ(settings().getInteger("http", "connectTimeout", 1), 40);
    EXPECT_TRUE(settings().getFlag("audio", "muted", false));
    // The line that still parses is dropped with the broken one, so connectTimeout reads 10000 and
    // not 40, and muted goes back to the shipped false.
    write("data", "[http]\nconnectTimeout = 40\nthis line is no setting\n");
    load();
    EXPECT_EQ(settings().getInteger("http", "connectTimeout", 1), 10000);
    EXPECT_FALSE(settings().getFlag("audio", "muted", true));
}

TEST_F(DeploymentSettingsTest, AFileValueThatDoesNotFitIsLoggedOnceAndTheLayerBelowAnswers) {
    write("assets", kShipped);
    write("data",
          "[http]\nconnectTimeout = soon\n"
          "[audio]\nvolume = 7.5\nmuted = yes\n");
    load();
    // Reading twice shows that the warning is tied to the setting and not to the read: the counts
    // below stay at one.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(settings().getInteger("http", "connectTimeout", 1), 10000);  // the shipped value
        // The value 7.5 is a valid number and fails only against the range 0 to 1 that this reader
        // passes; the range belongs to the read and not to the file.
        EXPECT_DOUBLE_EQ(settings().getNumber("audio", "volume", 1.0, 0.0, 1.0), 0.5);
        EXPECT_FALSE(settings().getFlag("audio", "muted", true));
    }
    EXPECT_EQ(log_.count(localFile() + ": the setting http.connectTimeout"), 1u);
    EXPECT_EQ(log_.count(localFile() + ": the setting audio.volume"), 1u);
    EXPECT_EQ(log_.count(localFile() + ": the setting audio.muted"), 1u);

    // With the shipped value broken too, the caller's default answers.
    write("assets", "[http]\nconnectTimeout = 12abc\n");
    load();
    EXPECT_EQ(settings().getInteger("http", "connectTimeout", 77), 77);
}

TEST_F(DeploymentSettingsTest, TypedReadsTakeOnlyWholeValuesOfTheirType) {
    struct Case {
        const char* text;
        int64_t integer;  // -1: refused
        double number;    // -1: refused
    };
    // Blanks around a value and a plus sign are accepted, a unit or an empty value is not. The
    // twenty nines exceed the 64-bit integer range, so they are refused as an integer but read as
    // the number 1e20.
    const Case cases[] = {
        {"12", 12, 12.0}, {" +7 ", 7, 7.0}, {"-3", -1, -1},  // below the range of both reads
        {"1.5", -1, 1.5}, {"12ms", -1, -1}, {"", -1, -1},    {"nan", -1, -1},
        {"99999999999999999999", -1, 1e20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        write("data", std::string("[t]\nvalue = ") + c.text + "\n");
        load();
        // The default -1 lies outside the range 0 to 1000 on purpose: defaults are returned
        // without a range check, so -1 can only mean that the value was refused.
        EXPECT_EQ(settings().getInteger("t", "value", -1, 0, 1000), c.integer);
        EXPECT_DOUBLE_EQ(settings().getNumber("t", "value", -1, 0, 1e30), c.number);
    }
}

TEST_F(DeploymentSettingsTest, CommandLineValuesAreCheckedAgainstTheShippedKey) {
    write("assets", kShipped);
    load();
    // The first four have a value of the wrong type for the shipped key; the others lack the
    // section, the key name or the "=".
    const char* refused[] = {
        "http.connectTimeout=abc", "http.connectTimeout=1.5", "audio.volume=loud", "audio.muted=1",
        "connectTimeout=5",        "http.=5",                 ".x=5",              "http.connectTimeout",
    };
    for (const char* assignment : refused) {
        SCOPED_TRACE(assignment);
        EXPECT_THROW(settings().giveFromCommandLine(assignment), SettingError);
    }
    // A refused assignment leaves no trace: the shipped value still answers.
    EXPECT_EQ(settings().getInteger("http", "connectTimeout", 1), 10000);

    // A value of the right type but outside the range the reader takes is refused when read.
    settings().giveFromCommandLine("http.connectTimeout=0");
    // The range is known only to the reader, so giving 0 succeeds and the read throws. It does not
    // fall back to the shipped 10000 as a bad file value would.
    EXPECT_THROW(settings().getInteger("http", "connectTimeout", 1, 1, 60000), SettingError);

    // An integer is a number too; text takes anything, "=" included.
    settings().giveFromCommandLine("audio.volume=1");
    // The value starts after the first "=", so the second one in "?a=b" stays part of the text.
    settings().giveFromCommandLine("http.proxy=http://p:8080/?a=b");
    EXPECT_DOUBLE_EQ(settings().getNumber("audio", "volume", 0), 1.0);
    EXPECT_EQ(settings().getText("http", "proxy", ""), "http://p:8080/?a=b");
}

TEST_F(DeploymentSettingsTest, AnUnknownCommandLineKeyIsLoggedOnceAndIgnored) {
    write("assets", kShipped);
    load();
    // The misspelt name has no shipped counterpart, so it is dropped with a warning instead of an
    // exception; the second try with another value adds no warning.
    settings().giveFromCommandLine("http.conectTimeout=5");
    settings().giveFromCommandLine("http.conectTimeout=6");
    EXPECT_FALSE(settings().hasKey("http", "conectTimeout"));
    EXPECT_EQ(log_.count("http.conectTimeout", engine::LogLevel::Warning), 1u);
}

TEST_F(DeploymentSettingsTest, SecretsNeverReachTheLogOrAMessage) {
    write("assets", kShipped);
    // The same text is valid as a password but not as an integer, which forces a warning about
    // connectTimeout that must name the key without quoting the value.
    write("data", "[packs]\npassword = local-secret-71c\n[http]\nconnectTimeout = local-secret-71c\n");
    load();
    EXPECT_EQ(settings().getText("packs", "password", ""), "local-secret-71c");
    EXPECT_EQ(settings().getInteger("http", "connectTimeout", 1), 10000);
    // The misspelt key takes the path for unknown keys, whose warning must not repeat the
    // assignment as it was given.
    settings().giveFromCommandLine("packs.pasword=given-secret-d04");
    try {
        settings().giveFromCommandLine("http.connectTimeout=given-secret-d04");
        FAIL() << "a text for an integer key was taken";
    } catch (const SettingError& error) {
        EXPECT_EQ(std::string(error.what()).find("given-secret"), std::string::npos) << error.what();
    }
    // A broken file that holds a secret.
    write("data", "[packs]\npassword = local-secret-71c\nlocal-secret-71c\n");
    load();
    EXPECT_EQ(settings().getText("packs", "password", ""), "shipped-secret-9f3");

    // Without a record the loop below would pass with nothing checked.
    ASSERT_FALSE(log_.records().empty());
    for (const engine::LogRecord& record : log_.records()) {
        for (const char* secret : {"shipped-secret", "local-secret", "given-secret"}) {
            EXPECT_EQ(record.text.find(secret), std::string::npos) << record.text;
        }
    }
}

TEST_F(DeploymentSettingsTest, ScopedSettingsPutTheTopLayerBack) {
    write("assets", kShipped);
    load();
    settings().give("http", "proxy", "http://outer");
    {
        testsupport::ScopedSettings scoped;
        scoped.set("http", "proxy", "http://inner").set("http", "proxy", "http://again").set("t", "new", "1");
        EXPECT_EQ(settings().getText("http", "proxy", ""), "http://again");
        EXPECT_TRUE(settings().hasKey("t", "new"));
    }
    EXPECT_EQ(settings().getText("http", "proxy", ""), "http://outer");
    EXPECT_FALSE(settings().hasKey("t", "new"));
}

}  // namespace
