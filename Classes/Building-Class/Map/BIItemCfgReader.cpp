/*
 * Turns the parsed item configurations into records keyed by configuration name.
 * ItemCfgReader::read hands each member of the root to a CfgReader, whose methods read one nested
 * block each and fill the record as they go. A missing required key or a short touch point makes
 * them answer false, and that result travels up until the whole configuration is dropped. Reading
 * mostly continues past a failure, so one load can report several faults. The place string grows
 * with each level and tells the fault report where in the file it is.
 */
#include "Building-Class/Map/BIItemCfgReader.h"

#include <utility>

namespace building {
namespace {

using json11::Json;

// Keeps nothing between configurations except the reference to the MapJson, so one reader serves
// the whole file but must not outlive that object.
class CfgReader {
public:
    explicit CfgReader(MapJson& json) : json_(json) {}

    bool read(const std::string& key, const Json& entry, s_map_item_cfg& cfg) {
        const std::string& place = key;
        // Unknown keys are only reported; they do not reject the configuration.
        json_.reportUnknownKeys(entry, {"itemType", "anims", "initAnim", "build", "playable", "styles", "touchPoints"},
                                place);
        // The other keys may be absent: json11 answers a null value for them, which reads as an
        // empty text or array. A missing itemType thus ends as ITEM_TYPE_NONE, and missing styles
        // give an empty list.
        if (!json_.has(entry, {"anims", "initAnim", "build"}, place)) return false;
        cfg.cfgKey = key;
        cfg.itemType = ItemCfgReader::itemTypeOf(entry["itemType"].string_value());
        bool ok = readAnims(entry["anims"], MapJson::member(place, "anims"), cfg);
        cfg.initAnim = entry["initAnim"].string_value();
        // The call stands left of "&& ok" so that it runs even after an earlier block failed. The
        // other way round, short-circuiting would skip it and its faults would go unreported.
        ok = readBuild(entry["build"], MapJson::member(place, "build"), cfg) && ok;
        // Asked for by presence, because readPlayable requires its own keys and would reject every
        // item that has no variants.
        if (entry.object_items().count("playable") != 0)
            ok = readPlayable(entry["playable"], MapJson::member(place, "playable"), cfg) && ok;
        ok = readStyles(entry["styles"], MapJson::member(place, "styles"), cfg) && ok;
        ok = readTouchPoints(entry["touchPoints"], MapJson::member(place, "touchPoints"), cfg) && ok;
        return ok;
    }

private:
    bool readAnims(const Json& anims, const std::string& place, s_map_item_cfg& cfg) {
        bool ok = true;
        for (const auto& [name, visual] : anims.object_items()) {
            s_item_ui_anim anim;
            ok = readVisual(visual, MapJson::member(place, name), anim) && ok;
            // A visual that failed is stored half filled, but it goes no further than this record,
            // which the false result discards.
            cfg.anims[name] = std::move(anim);
        }
        return ok;
    }

    bool readVisual(const Json& visual, const std::string& place, s_item_ui_anim& anim) {
        if (!json_.has(visual, {"mat", "animCfgs"}, place)) return false;
        json_.reportUnknownKeys(visual, {"mat", "animCfgs"}, place);
        const Json& mat = visual["mat"];
        const std::string matPlace = MapJson::member(place, "mat");
        if (!json_.has(mat, {"type", "name1", "name2", "width", "height"}, matPlace)) return false;
        json_.reportUnknownKeys(mat, {"type", "name1", "name2", "width", "height"}, matPlace);
        anim.type = mat["type"].string_value();
        anim.name1 = mat["name1"].string_value();
        anim.name2 = mat["name2"].string_value();
        anim.width = mat["width"].int_value();
        anim.height = mat["height"].int_value();
        bool ok = true;
        const Json::array& cfgs = visual["animCfgs"].array_items();
        for (size_t i = 0; i < cfgs.size(); ++i) {
            s_item_ui_animCfg animCfg;
            ok = readAnimCfg(cfgs[i], MapJson::element(MapJson::member(place, "animCfgs"), i), animCfg) && ok;
            anim.animCfgs.push_back(std::move(animCfg));
        }
        return ok;
    }

    bool readAnimCfg(const Json& entry, const std::string& place, s_item_ui_animCfg& animCfg) {
        if (!json_.has(entry, {"tlsNames", "tlsRatios", "type", "loop", "randomTl", "delay"}, place)) return false;
        json_.reportUnknownKeys(entry, {"tlsNames", "tlsRatios", "type", "loop", "randomTl", "delay"}, place);
        for (const Json& name : entry["tlsNames"].array_items()) animCfg.tlsNames.push_back(name.string_value());
        for (const Json& ratio : entry["tlsRatios"].array_items()) animCfg.tlsRatios.push_back(ratio.int_value());
        animCfg.type = entry["type"].string_value();
        // The flags are numbers in the file: 1 gives true and 0 gives false. A JSON true is not a
        // number, so int_value answers 0 for it and the flag stays false.
        animCfg.loop = entry["loop"].int_value() != 0;
        animCfg.randomTl = entry["randomTl"].int_value() != 0;
        animCfg.delay = static_cast<float>(entry["delay"].number_value());
        return true;
    }

    // "process" and "idle", and "swop" when `withSwop`.
    bool readGroup(const Json& entry, const std::string& place, bool withSwop, s_item_ui_anim_gp& group) {
        // The two key lists differ only in "swop": a style's group is rejected without it, while
        // in a build step or a playable group it is reported as an unknown key.
        if (withSwop ? !json_.has(entry, {"swop", "process", "idle"}, place)
                     : !json_.has(entry, {"process", "idle"}, place))
            return false;
        if (withSwop) {
            json_.reportUnknownKeys(entry, {"swop", "process", "idle"}, place);
        } else {
            json_.reportUnknownKeys(entry, {"process", "idle"}, place);
        }
        group.swop = withSwop ? entry["swop"].string_value() : "";
        group.process = entry["process"].string_value();
        group.idle = entry["idle"].string_value();
        return true;
    }

    bool readBuild(const Json& build, const std::string& place, s_map_item_cfg& cfg) {
        bool ok = true;
        const Json::array& steps = build.array_items();
        for (size_t i = 0; i < steps.size(); ++i) {
            s_item_ui_anim_gp group;
            ok = readGroup(steps[i], MapJson::element(place, i), false, group) && ok;
            cfg.build.push_back(std::move(group));
        }
        return ok;
    }

    bool readPlayable(const Json& playable, const std::string& place, s_map_item_cfg& cfg) {
        if (!json_.has(playable, {"playableTempl", "icons", "animGps", "displayBitPosArr"}, place)) return false;
        json_.reportUnknownKeys(playable, {"playableTempl", "icons", "animGps", "displayBitPosArr"}, place);
        // Only the exact text "R1W1" gives 1; any other text gives 0.
        cfg.playableTempl = playable["playableTempl"].string_value() == "R1W1" ? 1 : 0;
        for (const Json& icon : playable["icons"].array_items()) cfg.icons.push_back(icon.string_value());
        bool ok = true;
        for (const auto& [name, entry] : playable["animGps"].object_items()) {
            s_item_ui_anim_gp group;
            ok = readGroup(entry, MapJson::member(MapJson::member(place, "animGps"), name), false, group) && ok;
            cfg.animGps[name] = std::move(group);
        }
        for (const Json& bit : playable["displayBitPosArr"].array_items()) cfg.displayBitPosArr.push_back(bit.int_value());
        return ok;
    }

    bool readStyles(const Json& styles, const std::string& place, s_map_item_cfg& cfg) {
        bool ok = true;
        const Json::array& entries = styles.array_items();
        for (size_t i = 0; i < entries.size(); ++i) {
            const std::string stylePlace = MapJson::element(place, i);
            s_item_ui_style style;
            // "animGp" is the one required key of a style. Without "icon" the style gets an empty
            // name, and without "delayDel" a delay of 0.
            if (json_.has(entries[i], {"animGp"}, stylePlace)) {
                json_.reportUnknownKeys(entries[i], {"animGp", "icon", "delayDel"}, stylePlace);
                ok = readGroup(entries[i]["animGp"], MapJson::member(stylePlace, "animGp"), true, style.animGp) && ok;
                style.icon = entries[i]["icon"].string_value();
                style.delayDel = static_cast<float>(entries[i]["delayDel"].number_value());
            } else {
                ok = false;
            }
            cfg.styles.push_back(std::move(style));
        }
        return ok;
    }

    bool readTouchPoints(const Json& points, const std::string& place, s_map_item_cfg& cfg) {
        const Json::array& entries = points.array_items();
        for (size_t i = 0; i < entries.size(); ++i) {
            const Json::array& xy = entries[i].array_items();
            // Unlike the other lists, this one stops at the first bad entry. Numbers after the
            // second are ignored and fractions are cut off, so [12.9, 40, 7] becomes the point
            // (12, 40).
            if (xy.size() < 2) {
                json_.fault(MapJson::element(place, i), "a touch point needs an x and a y");
                return false;
            }
            cfg.touchPoints.emplace_back(static_cast<float>(xy[0].int_value()), static_cast<float>(xy[1].int_value()));
        }
        return true;
    }

    MapJson& json_;
};

}  // namespace

// The comparison is exact, including case: "FLOOR" gives ITEM_TYPE_FLOOR, "Floor" gives
// ITEM_TYPE_NONE. An unknown word raises no fault, and the configuration is kept.
ItemType ItemCfgReader::itemTypeOf(const std::string& word) {
    static const std::pair<const char*, ItemType> kWords[] = {
        {"DECORATION", ITEM_TYPE_DECORATION}, {"NORMAL", ITEM_TYPE_NORMAL},     {"FLOOR", ITEM_TYPE_FLOOR},
        {"PLAYABLE", ITEM_TYPE_PLAYABLE},     {"MOVEABLE", ITEM_TYPE_MOVEABLE}, {"SHADE", ITEM_TYPE_SHADE},
    };
    for (const auto& [text, type] : kWords)
        if (word == text) return type;
    return ITEM_TYPE_NONE;
}

std::map<std::string, s_map_item_cfg> ItemCfgReader::read(const Json& root, MapJson& json) {
    std::map<std::string, s_map_item_cfg> cfgs;
    CfgReader reader(json);
    // A root that is not an object has no members in json11, so the result is then an empty map.
    for (const auto& [key, entry] : root.object_items()) {
        // A fresh record for each entry, since the readers append to its lists and a reused one
        // would carry over the previous item's steps and points.
        s_map_item_cfg cfg;
        if (reader.read(key, entry, cfg)) {
            cfgs.emplace(key, std::move(cfg));
        } else {
            // Comes after the more exact faults from within the entry and names the configuration
            // lost through them.
            json.fault(key, "configuration left out");
        }
    }
    return cfgs;
}

}  // namespace building
