#pragma once
// In-house ad creatives for tests, in our layout format: a folder with the full-screen layout
// "ZelInterstitialAd" (members btnClose, btnDownload, layerWrapper, nodeTableView, ndBg and the
// timelines "open" and "close"), the icon layout "<folder>_adIcon" with its sheet
// "<folder>_adIcon.plist", a sprite sheet, a jpg, an mp3 and two pngs (one "zelAdPng" picture
// that stays out of the resource list). Written as a folder, or zipped with that folder at the top.
// Also the strip and cell layouts the full screen uses for the other ads' icons.
#include <string>
#include <vector>

#include "ZipFixture.h"

namespace testsupport {

struct CreativeParts {
    bool interstitialLayout = true;
    bool iconLayout = true;
    bool iconSheet = true;
    float iconWidth = 100;   // the icon layout's root size
    float iconHeight = 100;
    float backgroundWidth = 680;  // ndBg
    float backgroundHeight = 1200;
    float wrapperWidth = 600;     // layerWrapper
    float wrapperHeight = 900;
};

// The files of the creative, each as (name inside the folder, content).
std::vector<std::pair<std::string, std::string>> creativeFiles(const std::string& folder,
                                                               const CreativeParts& parts = {});
// Writes the creative into directory/folder.
void writeCreativeFolder(const std::string& directory, const std::string& folder, const CreativeParts& parts = {});
// The zip entries: "folder/" then "folder/<file>" for each file.
std::vector<ZipFixtureEntry> creativeZipEntries(const std::string& folder, const CreativeParts& parts = {});
// The bytes of that zip.
std::string creativeZip(const std::string& folder, const CreativeParts& parts = {});

// "KestrowTableViewLayer" (member nodeSlide, 400 x 120) and "KestrowTableViewCell" (member
// nodeIconAd, 120 x 120), written into the directory.
void writeStripLayouts(const std::string& directory);

// A layout document of one root node of the class and size, with the given timelines.
std::string layoutDocument(const std::string& rootClass, float width, float height,
                           const std::string& children = "", const std::vector<std::string>& timelines = {});

}  // namespace testsupport
