/*
 * Turns the JSON text of an atlas into pages and named regions, collecting errors with their place
 * in the document. A wrong header or a lack of pages stops the parse with no atlas, while a faulty
 * page or region is only noted and the rest is still read. Pages are read before regions, because
 * each region's page number is checked against them.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/JsonDocumentParse.h"

#include "json/Json.h"

namespace engine {

namespace {

using json11::Json;

// Names the place of an error: at("pages", 2) gives "pages[2]", counted from 0.
std::string at(const char* key, size_t index) { return std::string(key) + "[" + std::to_string(index) + "]"; }

// The length must match exactly, so callers can index the items without further checks.
bool isNumbers(const Json& value, size_t count) {
    if (!value.is_array() || value.array_items().size() != count) return false;
    for (const Json& item : value.array_items())
        if (!item.is_number()) return false;
    return true;
}

}  // namespace

class SkeletonAtlasParser {
public:
    explicit SkeletonAtlasParser(std::vector<SkeletonError>& errors) : errors_(errors) {}

    // An atlas can come back together with errors, so a non-empty error list does not by itself
    // mean that parsing failed.
    std::shared_ptr<SkeletonAtlas> parse(const Json& json) {
        if (!json.is_object()) return fail("", "an atlas file is a JSON object");
        if (json["format"].string_value() != "atlas") return fail("format", "expected \"format\": \"atlas\"");
        if (!(json["version"].is_number() && json["version"].number_value() == 1))
            return fail("version", "expected \"version\": 1");
        if (!json["pages"].is_array() || json["pages"].array_items().empty())
            return fail("pages", "an atlas needs at least one page");

        auto atlas = std::make_shared<SkeletonAtlas>();
        parsePages(json["pages"], *atlas);
        parseRegions(json["regions"], *atlas);
        return atlas;
    }

private:
    // Returns null in the type of parse, so a check can note its error and leave in one statement.
    std::shared_ptr<SkeletonAtlas> fail(const std::string& place, const std::string& message) {
        errors_.push_back({place, message});
        return nullptr;
    }

    void parsePages(const Json& list, SkeletonAtlas& atlas) {
        for (size_t i = 0; i < list.array_items().size(); ++i) {
            const Json& item = list[i];
            SkeletonAtlasPage page;
            page.file = item["file"].string_value();
            if (page.file.empty()) {
                errors_.push_back({at("pages", i), "a page needs a \"file\""});
            } else if (!FileUtils::isNameInsideSearchPaths(page.file)) {
                errors_.push_back({at("pages", i), "\"file\" names a file outside the asset folder"});
                // The refused name is blanked so that users of the page never see it, though the
                // page itself stays in the list.
                page.file.clear();
            }
            if (isNumbers(item["size"], 2)) {
                page.width = static_cast<float>(item["size"][0].number_value());
                page.height = static_cast<float>(item["size"][1].number_value());
            } else if (!item["size"].is_null()) {
                errors_.push_back({at("pages", i), "\"size\" is [width, height]"});
            }
            // Faulty pages keep their slot so that region page numbers stay right.
            atlas.pages_.push_back(std::move(page));
        }
    }

    // Regions are optional. A faulty one is dropped whole, which shifts no numbering that matters
    // here, since findRegion goes by name.
    void parseRegions(const Json& list, SkeletonAtlas& atlas) {
        if (list.is_null()) return;
        if (!list.is_array()) {
            errors_.push_back({"regions", "\"regions\" is an array"});
            return;
        }
        for (size_t i = 0; i < list.array_items().size(); ++i) {
            const Json& item = list[i];
            std::string place = at("regions", i);
            SkeletonAtlasRegion region;
            region.name = item["name"].string_value();
            // json11 gives 0 for a missing or non-numeric value, so a region without "page"
            // belongs to the first page. In the same way a missing "rotated" reads as false.
            region.page = item["page"].int_value();
            if (region.name.empty()) {
                errors_.push_back({place, "a region needs a \"name\""});
                continue;
            }
            // With two pages, 0 and 1 pass and 2 is refused, so a stored region's page is a valid
            // index into pages_.
            if (region.page < 0 || static_cast<size_t>(region.page) >= atlas.pages_.size()) {
                errors_.push_back({place, "\"page\" names no page of this atlas"});
                continue;
            }
            if (!isNumbers(item["rect"], 4)) {
                errors_.push_back({place, "\"rect\" is [x, y, width, height]"});
                continue;
            }
            region.x = static_cast<float>(item["rect"][0].number_value());
            region.y = static_cast<float>(item["rect"][1].number_value());
            region.width = static_cast<float>(item["rect"][2].number_value());
            region.height = static_cast<float>(item["rect"][3].number_value());
            region.rotated = item["rotated"].bool_value();
            atlas.regions_.push_back(std::move(region));
        }
    }

    std::vector<SkeletonError>& errors_;
};

SkeletonAtlas::Result SkeletonAtlas::parse(const std::string& text) {
    Result result;
    parseJsonDocument<SkeletonAtlasParser>(text, result.errors, result.atlas);
    return result;
}

// Duplicate names are not refused by the parser; the first in file order is found. The pointer
// leads into the atlas and must not outlive it.
const SkeletonAtlasRegion* SkeletonAtlas::findRegion(const std::string& name) const {
    for (const SkeletonAtlasRegion& region : regions_)
        if (region.name == name) return &region;
    return nullptr;
}

}  // namespace engine
