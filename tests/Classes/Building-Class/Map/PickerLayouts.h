/*
 * Supplies the small layouts that MapItemsFixture writes for each test, so the item pickers can be
 * built without the game's own files. pickerLayouts puts them together from shared JSON pieces,
 * and pickerMember nests one file in another: a picker holds cells, and a cell holds its button.
 */
#pragma once
// The layouts of the two item pickers and their cells, as (file, text): every member the
// pickers bind, the cells' timelines, and plain buttons.
#include <string>
#include <utility>
#include <vector>

namespace game_test {

// file is named without ".ccbi", and its root is bound under member. Without coordinates the node
// sits at (0, 0).
inline std::string pickerMember(const std::string& member, const std::string& file, int x = 0, int y = 0) {
    return R"({"class": "LayoutFile", "member": ")" + member + R"(", "properties": [{"name": "file", "type": "file",
        "value": ")" + file + R"("}, {"name": "position", "type": "position", "value": [)" + std::to_string(x) + ", " +
           std::to_string(y) + "]}]}";
}

inline std::vector<std::pair<std::string, std::string>> pickerLayouts() {
    // Leaves the "timelines" array open, so each user must add its timelines and the closing
    // bracket before "root".
    const std::string head = R"({"format": "layout", "version": 1, "timelines": [)";
    const std::string button = head + R"({"name": "tap", "duration": 0.1}, {"name": "release", "duration": 0.1}],
        "root": {"class": "QCoreBtn"}})";
    const std::string arrow = head + R"({"name": "in", "duration": 0.4}], "root": {"class": "QCoreLayer"}})";
    // Just the timelines and the closing bracket; unlike button and arrow it is no complete file,
    // and each picker adds its own root.
    const std::string picker = R"({"name": "in", "duration": 0.3}, {"name": "out", "duration": 0.3}])";
    // The pickers differ in shape: the style picker has three cells and holds the arrows
    // "jiantou1" to "jiantou3" itself, while the playable picker has two cells that each hold
    // their own "jiantou". Playable cells also have a "wrong" timeline. btnNo and btnOk get
    // separate positions, (200, 100) and (480, 100), so they can be told apart by place.
    return {
        {"pkBtn.ccbi", button},
        {"pkArrow.ccbi", arrow},
        {"IG_ItemStyles.ccbi", head + R"({"name": "selected", "duration": 0.2}, {"name": "unselected", "duration": 0.2}],
            "root": {"class": "IG_ItemStyles", "children": [{"class": "Sprite", "member": "icon"}, )" +
                                   pickerMember("btnSelect", "pkBtn") + "]}}"},
        {"lyItemStyles.ccbi", head + picker + R"(, "root": {"class": "LyItemStyles", "children": [)" +
                                  pickerMember("select1", "IG_ItemStyles") + ", " + pickerMember("select2", "IG_ItemStyles") +
                                  ", " + pickerMember("select3", "IG_ItemStyles") + ", " +
                                  pickerMember("jiantou1", "pkArrow") + ", " + pickerMember("jiantou2", "pkArrow") + ", " +
                                  pickerMember("jiantou3", "pkArrow") + ", " + pickerMember("btnCancle", "pkBtn") + ", " +
                                  pickerMember("btnNo", "pkBtn", 200, 100) + ", " + pickerMember("btnOk", "pkBtn", 480, 100) +
                                  "]}}"},
        {"IG_ItemPlayable.ccbi", head + R"({"name": "selected", "duration": 0.2}, {"name": "unselected", "duration": 0.2},
            {"name": "wrong", "duration": 0.2}], "root": {"class": "IG_ItemPlayable", "children": [
            {"class": "Sprite", "member": "icon"}, )" + pickerMember("btnSelect", "pkBtn") + ", " +
                                     pickerMember("jiantou", "pkArrow") + "]}}"},
        {"lyItemPlayable.ccbi", head + picker + R"(, "root": {"class": "LyItemPlayable", "children": [)" +
                                    pickerMember("select1", "IG_ItemPlayable") + ", " +
                                    pickerMember("select2", "IG_ItemPlayable") + ", " + pickerMember("btnCancle", "pkBtn") +
                                    ", " + pickerMember("btnNo", "pkBtn", 200, 100) + ", " +
                                    pickerMember("btnOk", "pkBtn", 480, 100) + "]}}"},
    };
}

}  // namespace game_test
