#pragma once
// Room resource packs as the pack server sends them: a zip whose folder holds the pack's index
// and one sprite sheet with its picture, every file enciphered with the archive password.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PngFixture.h"
#include "ZipFixture.h"

namespace game_test {

inline std::string sheetPlist(const std::string& frame) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict><key>" + frame +
           "</key><dict><key>frame</key><string>{{0,0},{2,2}}</string><key>offset</key><string>{0,0}</string>"
           "<key>rotated</key><false/><key>sourceSize</key><string>{2,2}</string></dict></dict><key>metadata</key>"
           "<dict><key>format</key><integer>2</integer></dict></dict></plist>";
}

// The bytes of the pack of the room, with the extra entries after the standard ones; empty when
// the zip cannot be written.
inline std::string roomPackBytes(const std::string& room, const std::string& password,
                                 std::vector<testsupport::ZipFixtureEntry> extra = {}) {
    using testsupport::ZipFixtureEntry;
    const std::vector<unsigned char> png = testing_support::makePng(2, 2);
    std::vector<ZipFixtureEntry> entries = {
        ZipFixtureEntry::directory(room + "/"),
        ZipFixtureEntry::file(room + "/" + room + ".json", R"({"ccbPlist": ["sheet_)" + room + R"(.plist"]})")
            .encrypted(ZipFixtureEntry::Encryption::Aes256, password),
        ZipFixtureEntry::file(room + "/sheet_" + room + ".webp", std::string(png.begin(), png.end()))
            .encrypted(ZipFixtureEntry::Encryption::Aes256, password),
        ZipFixtureEntry::file(room + "/sheet_" + room + ".plist", sheetPlist(room + "_frame.png"))
            .encrypted(ZipFixtureEntry::Encryption::Aes256, password)};
    for (ZipFixtureEntry& entry : extra) entries.push_back(std::move(entry));
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pack-" + std::to_string(::getpid()) + "-" + room);
    if (!testsupport::writeZipFixture(path.string(), entries)) return "";
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    in.close();
    std::filesystem::remove(path);
    return bytes;
}

}  // namespace game_test
