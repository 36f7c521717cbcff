/*
 * Builds the test creatives as strings in memory and delivers them as a folder on disk, as zip
 * entries or as zip bytes. Small helpers assemble layout JSON and sheet XML by concatenation, and
 * creativeFiles combines their output into one list of names and contents. The folder writer and
 * the zip functions draw on that same list, so both forms hold the same files for the same parts.
 * Names and selectors are inserted without escaping, so they must not contain quotes or markup
 * characters.
 */
#include "CreativeFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <fstream>

#include "PngFixture.h"

namespace testsupport {

namespace {

// std::to_string prints a float with six decimals, so 680 becomes 680.000000, which is still a
// valid JSON number.
std::string sizeProperty(float width, float height) {
    return R"({"name": "contentSize", "type": "size", "value": [)" + std::to_string(width) + ", " +
           std::to_string(height) + "]}";
}

// The extra text lands inside the properties array right after the size, so it must bring its own
// leading comma. The children text is a comma-separated list of nodes without brackets; when it is
// empty the children key is left out altogether.
std::string memberNode(const std::string& cls, const std::string& member, float width, float height,
                       const std::string& extra = "", const std::string& children = "") {
    std::string node = R"({"class": ")" + cls + R"(", "member": ")" + member + R"(", "properties": [)" +
                       sizeProperty(width, height) + extra + "]";
    if (!children.empty()) node += R"(, "children": [)" + children + "]";
    return node + "}";
}

std::string button(const std::string& member, const std::string& selector) {
    return memberNode("ControlButton", member, 100, 60,
                      R"(, {"name": "ccControl", "type": "controlSelector", "value": {"events": ["touchUpInside"], "selector": ")" +
                          selector + R"("}})");
}

// The link button binds no member: only its selector.
std::string urlButton() {
    return R"({"class": "ControlButton", "properties": [)" + sizeProperty(100, 60) +
           R"(, {"name": "ccControl", "type": "controlSelector", "value": {"events": ["touchUpInside"], "selector": "onUrlClick"}}]})";
}

// The single frame covers 4 x 4 pixels from the origin, which matches the 4 x 4 pictures that
// creativeFiles puts beside each sheet. Changing one size means changing the other.
std::string sheet(const std::string& frame) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict><key>)" + frame +
           R"(</key><dict><key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key><string>{0,0}</string>)"
           R"(<key>sourceSize</key><string>{4,4}</string></dict></dict><key>metadata</key><dict><key>format</key>)"
           R"(<integer>2</integer></dict></dict></plist>)";
}

std::string png(int width, int height) {
    const std::vector<unsigned char> bytes = testing_support::makePng(width, height);
    return std::string(bytes.begin(), bytes.end());
}

// Binary mode keeps PNG bytes unaltered, and the temporary stream closes at the end of its
// statement, so the file is complete when this returns.
void writeText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

std::string layoutDocument(const std::string& rootClass, float width, float height, const std::string& children,
                           const std::vector<std::string>& timelines) {
    std::string lines;
    // The separator goes in only once something is there: {"open", "close"} gives two objects with
    // one comma between them, and an empty list gives an empty timelines array.
    for (const std::string& name : timelines) {
        if (!lines.empty()) lines += ", ";
        lines += R"({"name": ")" + name + R"(", "duration": 0.3})";
    }
    std::string root = R"({"class": ")" + rootClass + R"(", "properties": [)" + sizeProperty(width, height) + "]";
    if (!children.empty()) root += R"(, "children": [)" + children + "]";
    root += "}";
    return R"({"format": "layout", "version": 1, "timelines": [)" + lines + R"(], "root": )" + root + "}";
}

// The three switches in parts drop only the interstitial layout, the icon layout and the icon
// sheet with its picture; the files after them are in every creative. The interstitial layout is
// the one file whose name does not start with the folder name.
std::vector<std::pair<std::string, std::string>> creativeFiles(const std::string& folder, const CreativeParts& parts) {
    std::vector<std::pair<std::string, std::string>> files;
    if (parts.interstitialLayout) {
        const std::string children =
            memberNode("Node", "ndBg", parts.backgroundWidth, parts.backgroundHeight) + ", " +
            memberNode("Layer", "layerWrapper", parts.wrapperWidth, parts.wrapperHeight, "",
                       button("btnClose", "onCloseClick") + ", " + button("btnDownload", "onDownloadClick") + ", " +
                           urlButton() + ", " + memberNode("Node", "nodeTableView", 400, 120));
        files.emplace_back("ZelInterstitialAd.ccbi",
                           layoutDocument("ZelInterstitialAd", 680, 1200, children, {"open", "close"}));
    }
    if (parts.iconLayout) {
        files.emplace_back(folder + "_adIcon.ccbi",
                           layoutDocument(folder + "_adIcon", parts.iconWidth, parts.iconHeight, "", {"open"}));
    }
    if (parts.iconSheet) {
        // The frame inside the sheet is called <folder>_icon.png, while the picture file itself is
        // <folder>_adIcon.png, so a lookup by frame name and one by file name use different
        // strings.
        files.emplace_back(folder + "_adIcon.plist", sheet(folder + "_icon.png"));
        files.emplace_back(folder + "_adIcon.png", png(4, 4));
    }
    files.emplace_back(folder + "_sheet.plist", sheet(folder + "_frame.png"));
    files.emplace_back(folder + "_sheet.png", png(4, 4));
    // The jpg and mp3 hold plain text, so they serve for listing and copying but cannot be
    // decoded; the PNGs come from the picture maker.
    files.emplace_back(folder + "_photo.jpg", "not decoded here");
    files.emplace_back(folder + "_tap.mp3", "sound");
    files.emplace_back(folder + "_zelAdPng.png", png(2, 2));
    return files;
}

void writeCreativeFolder(const std::string& directory, const std::string& folder, const CreativeParts& parts) {
    for (const auto& [name, content] : creativeFiles(folder, parts)) {
        writeText(std::filesystem::path(directory) / folder / name, content);
    }
}

std::vector<ZipFixtureEntry> creativeZipEntries(const std::string& folder, const CreativeParts& parts) {
    // The directory entry comes first, so a reader that walks the archive in order meets the
    // folder before its files.
    std::vector<ZipFixtureEntry> entries{ZipFixtureEntry::directory(folder + "/")};
    for (const auto& [name, content] : creativeFiles(folder, parts)) {
        entries.push_back(ZipFixtureEntry::file(folder + "/" + name, content));
    }
    return entries;
}

std::string creativeZip(const std::string& folder, const CreativeParts& parts) {
    // The process id keeps test processes that run side by side from sharing the temporary file.
    // Within one process the same folder name gives the same path, which is free again once the
    // bytes are read and the file is removed.
    const auto path = std::filesystem::temp_directory_path() / ("creative-" + folder + "-" + std::to_string(::getpid()) + ".zip");
    std::string error;
    // A failed write is reported to the running test but does not end this function, which goes on
    // to return whatever can be read.
    EXPECT_TRUE(writeZipFixture(path.string(), creativeZipEntries(folder, parts), &error)) << error;
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator stop the line from being parsed as a
    // function declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

// Both layouts go straight into the directory, without a creative folder around them, and have no
// timelines.
void writeStripLayouts(const std::string& directory) {
    writeText(std::filesystem::path(directory) / "KestrowTableViewLayer.ccbi",
              layoutDocument("KestrowTableViewLayer", 400, 120, memberNode("Node", "nodeSlide", 400, 120)));
    writeText(std::filesystem::path(directory) / "KestrowTableViewCell.ccbi",
              layoutDocument("KestrowTableViewCell", 120, 120, memberNode("Node", "nodeIconAd", 100, 100)));
}

}  // namespace testsupport
