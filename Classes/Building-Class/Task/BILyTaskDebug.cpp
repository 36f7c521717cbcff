/*
 * Builds a scrolling list of live task rows from the names held by CtlTaskParse. Layer() registers
 * the loader that calls create() when the layout is read; onNodeLoaded then binds the close button
 * and labels, fills names_ and makes the table. The table takes its row size, row count and cells
 * from this same object, so names_ has to be filled before the table asks for them.
 */
#include "Building-Class/Task/BILyTaskDebug.h"

#include <cstdlib>
#include <map>
#include <new>

#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Task/BICtlTaskParse.h"
#include "Building-Class/Task/BIIG_Task.h"
#include "Building-Class/Task/BILyTaskDebugLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace building {
namespace {

constexpr size_t kPrefixLength = 8;  // "m1_task_"

}  // namespace

LyTaskDebug* LyTaskDebug::create() {
    auto* table = new (std::nothrow) LyTaskDebug();
    if (table && table->init()) {
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

LyTaskDebug* LyTaskDebug::Layer() {
    engine::NodeLoaderLibrary* library = QCoreLayer::createLoaderLibrary();
    library->registerNodeLoader("LyTaskDebug", LyTaskDebugLoader::create());
    return readLayer<LyTaskDebug>(kLayout, library, true);
}

// A name shorter than the prefix has an empty rest, whose key is no number: it is not listed.
std::vector<std::string> LyTaskDebug::getTaskNames() {
    // Groups are keyed by the number's text: "m1_task_12_3" leaves the rest "12_3", so cut is 2
    // and the key "12". "m1_task_12" has no further '_', so its whole rest is the key.
    std::map<std::string, std::vector<std::string>> groups;
    long largest = 0;
    for (const std::string& name : CtlTaskParse::getInstance()->getTakNames()) {
        const std::string rest = name.size() > kPrefixLength ? name.substr(kPrefixLength) : "";
        const size_t cut = rest.find('_');
        const std::string key = rest.substr(0, cut);
        largest = std::max(largest, std::strtol(key.c_str(), nullptr, 10));
        auto group = groups.find(key);
        // The first name of a number opens its group whatever its form. Later ones join only with
        // a part after the number, so a second "m1_task_12" is dropped while "m1_task_12_3" is
        // kept.
        if (group == groups.end())
            groups[key].push_back(name);
        else if (cut != std::string::npos)
            group->second.push_back(name);
    }
    std::vector<std::string> names;
    // The map sorts its keys as text ("10" before "2"), so the groups are fetched by counting up
    // instead. Gaps in the numbers are passed over, and a key that std::to_string would not write,
    // such as "07", is not found.
    for (long number = 0; number <= largest; ++number) {
        const auto group = groups.find(std::to_string(number));
        if (group != groups.end()) names.insert(names.end(), group->second.begin(), group->second.end());
    }
    return names;
}

// The table shows no rows of the board and no day panel.
void LyTaskDebug::onEnter() { QCoreLayer::onEnter(); }

void LyTaskDebug::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    // Goes straight to QCoreLayer and leaves out LyTask's own handler, so the board's setup does
    // not run for this table.
    QCoreLayer::onNodeLoaded(node, loader);
    if (node != this) return;
    setBtnCanClick(true);
    if (QCoreBtn* close = boundMember<QCoreBtn>("btnClose", __FILE__, __func__, __LINE__))
        close->clickCallback = [this](QCoreBtn*, int32_t) { closeLayer(); };
    frame_ = boundMember<engine::Sprite>("spBg", __FILE__, __func__, __LINE__);
    names_ = getTaskNames();
    const CtlTaskParse* tasks = CtlTaskParse::getInstance();
    if (engine::Label* total = boundMember<engine::Label>("totalNum", __FILE__, __func__, __LINE__))
        total->setString("总任务：" + tasks->getTotalTaskNum());
    if (engine::Label* stars = boundMember<engine::Label>("totalStar", __FILE__, __func__, __LINE__))
        stars->setString("总耗星：" + tasks->getTotalTaskStar());
    // A frame of 700 by 900 gives a table of 640 by 800; placed at (30, 30), it leaves 30 at each
    // side and 70 above. Without a frame both sizes are 0.
    const float height = frame_ == nullptr ? 0 : frame_->getContentSize().height - 100;
    table_ = engine::TableView::create(this, engine::Size(tableWidth(), height));
    if (table_ == nullptr) return;
    table_->setDelegate(this);
    table_->setDirection(engine::ScrollView::Direction::VERTICAL);
    table_->setPosition(engine::Vec2(30, 30));
    table_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    (frame_ != nullptr ? static_cast<engine::Node*>(frame_) : this)->addChild(table_);
    table_->reloadData();
}

float LyTaskDebug::tableWidth() const { return frame_ == nullptr ? 0 : frame_->getContentSize().width - 60; }

engine::Size LyTaskDebug::tableCellSizeForIndex(engine::TableView*, ssize_t) { return {tableWidth(), kRowHeight}; }

ssize_t LyTaskDebug::numberOfCellsInTableView(engine::TableView*) { return static_cast<ssize_t>(names_.size()); }

engine::TableViewCell* LyTaskDebug::tableCellAtIndex(engine::TableView*, ssize_t idx) {
    engine::TableViewCell* cell = engine::TableViewCell::create();
    // An index outside names_ gets an empty cell, so the lookup below stays in range.
    if (cell == nullptr || idx < 0 || idx >= static_cast<ssize_t>(names_.size())) return cell;
    if (IG_Task* row = IG_Task::Layer()) {
        row->setTaskName(names_[static_cast<size_t>(idx)]);
        row->setLyTask(this);
        row->setPosition(engine::Vec2(tableWidth() * 0.5f, 0));
        cell->addChild(row);
        row->iPlayAnim("normal");
    }
    // Shows the row's index counted from 0, which is not the number in the task's name.
    if (engine::Label* number = engine::Label::createWithSystemFont(std::to_string(idx), "Helvetica", 20)) {
        number->setAnchorPoint(engine::Vec2(0, 0));
        number->setPosition(engine::Vec2(30, 0));
        cell->addChild(number);
    }
    return cell;
}

}  // namespace building
