#pragma once
// The developer's task table, from the layout "lyTaskDebug": every task of the task table as a
// live task row in a scrolling table, under the number of tasks and their total star cost. Only
// the map's developer layer opens it. Engine thread only.
#include <string>
#include <vector>

#include "Building-Class/Task/BILyTask.h"
#include "engine/ui/TableView.h"

namespace building {

class LyTaskDebug : public LyTask, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "lyTaskDebug";
    static constexpr float kRowHeight = 135;

    // The table, unparented; null (logged) when its layout cannot be read.
    static LyTaskDebug* Layer();
    static LyTaskDebug* create();

    // The numbered tasks ("m1_task_<n>" and "m1_task_<n>_<m>") by number, each group in table
    // order; other names are not listed.
    static std::vector<std::string> getTaskNames();

    void onEnter() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

    engine::TableView* getTable() const { return table_; }

protected:
    LyTaskDebug() = default;

private:
    float tableWidth() const;

    engine::Sprite* frame_ = nullptr;
    std::vector<std::string> names_;
    engine::TableView* table_ = nullptr;  // a child of the frame
};

}  // namespace building
