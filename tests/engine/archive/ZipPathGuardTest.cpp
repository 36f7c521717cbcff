/*
 * Checks the two stages that decide where an archive entry may be written. checkEntryName judges
 * the name alone and gives a reason, while destinationFor also looks at the directory on disk and
 * returns the full path, or an empty string for a refusal.
 */
#include "engine/archive/ZipPathGuard.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

using engine::archive::EntryNameVerdict;
using engine::archive::ZipPathGuard;

namespace {

TEST(ZipPathGuardTest, RefusesNamesThatLeaveTheDestination) {
    struct Case {
        std::string name;
        bool isLink;
        EntryNameVerdict verdict;
    };
    // Dots count only as a whole component: "a/.." is refused although it would end at the root,
    // while "a..b/..c" passes. A backslash is a reason of its own and is not read as a separator.
    const Case cases[] = {
        {"../x", false, EntryNameVerdict::ParentComponent},
        {"/abs", false, EntryNameVerdict::Absolute},
        {"a/../../x", false, EntryNameVerdict::ParentComponent},
        {"a/..", false, EntryNameVerdict::ParentComponent},
        {"..", false, EntryNameVerdict::ParentComponent},
        {"a\\..\\x", false, EntryNameVerdict::Backslash},
        {"C:x", false, EntryNameVerdict::DriveLetter},
        {"z:/x", false, EntryNameVerdict::DriveLetter},
        {"link", true, EntryNameVerdict::Link},
        {"", false, EntryNameVerdict::Empty},
        {"a\nb", false, EntryNameVerdict::ControlCharacter},
        {std::string("a\0b", 3), false, EntryNameVerdict::ControlCharacter},
        {"dir/", false, EntryNameVerdict::Accepted},
        {"dir/a.txt", false, EntryNameVerdict::Accepted},
        {"a..b/..c", false, EntryNameVerdict::Accepted},
        {"./a", false, EntryNameVerdict::Accepted},
        {"\xe5\x9b\xbe/p.png", false, EntryNameVerdict::Accepted},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZipPathGuard::checkEntryName(c.name, c.isLink), c.verdict)
            << '"' << c.name << "\" gave " << ZipPathGuard::describe(ZipPathGuard::checkEntryName(c.name, c.isLink));
    }
}

TEST(ZipPathGuardTest, DestinationStaysInsideTheDirectoryOnDisk) {
    std::string pattern = (std::filesystem::temp_directory_path() / "marlowen-guard-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable buffer.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string root = pattern;
    std::filesystem::create_directories(root + "/dest/inner");
    // Points to the parent of dest. The name "escape/a.txt" passes as text, so only a look at the
    // disk can show that it leads outside.
    std::filesystem::create_directory_symlink(root, root + "/dest/escape");

    EXPECT_EQ(ZipPathGuard::destinationFor(root + "/dest", "inner/a.txt", false), root + "/dest/inner/a.txt");
    // Neither directory exists yet, and the closing slash is kept.
    EXPECT_EQ(ZipPathGuard::destinationFor(root + "/dest", "new/dir/", false), root + "/dest/new/dir/");
    EXPECT_EQ(ZipPathGuard::destinationFor(root + "/dest", "escape/a.txt", false), "")
        << "a link already on disk must not carry an entry out";
    // The path of dest2 begins with the text of dest, so a bare prefix comparison would take it
    // for being inside.
    EXPECT_EQ(ZipPathGuard::destinationFor(root + "/dest", "../dest2/a", false), "");
    EXPECT_EQ(ZipPathGuard::destinationFor(root + "/dest", "a", true), "");
    EXPECT_EQ(ZipPathGuard::destinationFor("", "a", false), "");
    std::filesystem::remove_all(root);
}

}  // namespace
