/*
 * Extends the runner fixture with the resources a task board needs and with shortcuts to open the
 * board, see whether it is there and press its buttons. The layouts are written during set-up,
 * before a test builds a screen from them. A test first enters the map through the inherited
 * enterWith, which sets the map pointer that the board helpers use, and then opens the board on
 * that map's popup holder.
 */
#pragma once
// The task board's and the rows' layouts (with their timelines), the star-flight layer and a map
// screen with its star counter, on top of the runner fixture.
#include <string>

#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Task/BIIG_Task.h"
#include "Building-Class/Task/BILyTask.h"
#include "Classes/Building-Class/Task/TaskRunFixture.h"

namespace game_test {

class TaskBoardFixture : public TaskRunFixture {
protected:
    // The base set-up has to run first: it writes a "lyMap.ccbi" without the star counter, and the
    // one written below under the same name must be the one that stays.
    void SetUp() override {
        TaskRunFixture::SetUp();
        // Builds the JSON list of timelines from names and lengths in seconds. For {"in", 0.3f}
        // alone it gives [{"name": "in", "duration": 0.300000}]; a comma goes before an entry once
        // the text is no longer empty.
        const auto timelines = [](const std::vector<std::pair<std::string, float>>& list) {
            std::string out;
            for (const auto& [name, seconds] : list)
                out += (out.empty() ? "" : ", ") + ("{\"name\": \"" + name + "\", \"duration\": " + std::to_string(seconds) + "}");
            return "[" + out + "]";
        };
        // Builds a child that embeds another layout file under a member name. The stem is written
        // without its extension, so "IG_TaskBtn" stands for the resource "IG_TaskBtn.ccbi".
        const auto file = [](const std::string& member, const std::string& stem) {
            return R"({"class": "LayoutFile", "member": ")" + member +
                   R"(", "properties": [{"name": "file", "type": "file", "value": ")" + stem + R"("}]})";
        };
        putResource("IG_TaskBtn.ccbi", R"({"format": "layout", "version": 1, "timelines": )" +
                                           timelines({{"wancheng", 0.5f}, {"jianzao", 0.4f}}) +
                                           R"(, "root": {"class": "QCoreBtn", "children": [{"class": "Label", "member": "star"},
            {"class": "Label", "member": "starNum"}, {"class": "Node", "member": "btnStar"}]}})");
        putResource("IG_TaskStage.ccbi", R"({"format": "layout", "version": 1, "timelines": )" +
                                             timelines({{"no", 0.1f}, {"ok", 0.1f}, {"no_ok", 0.3f}}) +
                                             R"(, "root": {"class": "QCoreLayer"}})");
        // The three stage members name the same layout file, so a change to "IG_TaskStage.ccbi"
        // shows in all three. The timeline lengths here are what tests have to wait out, so
        // changing one moves the moment at which a row is done.
        putResource("IG_Task.ccbi", R"({"format": "layout", "version": 1, "timelines": )" +
                                        timelines({{"new", 0.4f}, {"normal", 0.2f}, {"fail", 0.2f}, {"fail copy", 0.2f},
                                                   {"normal_finish", 0.6f}, {"fail_finish", 0.7f}}) +
                                        R"(, "root": {"class": "IG_Task", "children": [)" + file("btnOk", "IG_TaskBtn") +
                                        R"(, {"class": "Label", "member": "des"}, {"class": "Sprite", "member": "icon"}, )" +
                                        file("stage1", "IG_TaskStage") + ", " + file("stage2", "IG_TaskStage") + ", " +
                                        file("stage3", "IG_TaskStage") + "]}}");
        putResource("IG_MapStarFly.ccbi", R"({"format": "layout", "version": 1, "timelines": [{"name": "fei", "duration": 0.8}],
            "root": {"class": "QCoreLayer"}})");
        putResource("lyTaskClose.ccbi", R"({"format": "layout", "version": 1, "timelines": [], "root": {"class": "QCoreBtn"}})");
        // The close button is embedded from "lyTaskClose.ccbi". The "in" and "out" timelines last
        // 0.3 s, which is 18 frames of 1/60 s.
        putResource("lyTask.ccbi", R"({"format": "layout", "version": 1, "timelines": )" +
                                       timelines({{"in", 0.3f}, {"out", 0.3f}}) + R"(, "root": {"class": "LyTask", "children": [)" +
                                       file("btnClose", "lyTaskClose") +
                                       R"(, {"class": "Sprite", "member": "spBg", "properties": [{"name": "contentSize", "type": "size", "value": [600, 900]}]},
            {"class": "Node", "member": "nd_day"}, {"class": "Node", "member": "nd_day_unfinished"},
            {"class": "Node", "member": "nd_day_finished"}, {"class": "Label", "member": "lb_day_finished"},
            {"class": "Sprite", "member": "sp_process"}, {"class": "Label", "member": "lb_day"},
            {"class": "Label", "member": "lb_process"}, {"class": "Node", "member": "bgButton"}]}})");
        // The map layout below embeds this file under the member "topStar", so the star node and
        // its label belong to the nested layout and not to the map's own members.
        putResource("topStar.ccbi", R"({"format": "layout", "version": 1, "timelines": [], "root": {"class": "QCoreLayer",
            "children": [{"class": "Node", "member": "star"}, {"class": "Label", "member": "starNum"}]}})");
        // Apart from the added "topStar" this has to keep the members and timelines of the base
        // fixture's map layout, because tests on this fixture still use its helpers. The "btnT"
        // file it embeds is the one the base set-up wrote.
        putResource("lyMap.ccbi", R"({"format": "layout", "version": 1, "timelines": [{"name": "in", "duration": 0.3},
            {"name": "out", "duration": 0.3}], "root": {"class": "LyMap", "children": [
            {"class": "Node", "member": "ndScollView"}, {"class": "Node", "member": "nd_poply"},
            {"class": "LayoutFile", "member": "btnTask", "properties": [{"name": "file", "type": "file", "value": "btnT"}]},
            {"class": "LayoutFile", "member": "topStar", "properties": [{"name": "file", "type": "file", "value": "topStar"}]},
            {"class": "Node", "member": "btnEnable"}]}})");
    }

    // The board on the map's popup layer.
    building::LyTask* openBoard() {
        // enterWith must have run before this, since the map pointer is null until then. The tag
        // given here is the one boardOpen searches for, so both have to change together.
        building::LyTask* board = building::LyTask::Layer();
        map_->getPopupHolder()->addChild(board, 0, building::LyMap::kTaskBoardTag);
        return board;
    }
    // Goes by the child's presence alone: a board that is still playing its closing timeline
    // counts as open until it is removed from the holder.
    bool boardOpen() const { return map_->getPopupHolder()->getChildByTag(building::LyMap::kTaskBoardTag) != nullptr; }
    // Calls the button's callback directly, without a touch, so a click gets through even where
    // the touch blocker would stop a finger. The assertion returns from this helper only; a test
    // given a null button is marked as failed but runs on.
    static void click(building::QCoreBtn* button) {
        ASSERT_NE(button, nullptr);
        button->clickCallback(button, -1);
    }
};

}  // namespace game_test
