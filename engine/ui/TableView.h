#pragma once
// A scroll view that shows a list of cells from a data source, one direction only. Only the cells
// in sight exist: as the view scrolls, cells that leave it are recycled (dequeueCell hands them
// back) and the data source is asked for those that come in. Vertical lists fill top-down by
// default (index 0 at the top). A touch that ends on the cell it began on, without dragging, is
// reported to the delegate as tableCellTouched.
#include <set>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // Defaults to cellSizeForTable.
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx) {
        (void)idx;
        return cellSizeForTable(table);
    }
    virtual Size cellSizeForTable(TableView* table) {
        (void)table;
        return Size::ZERO;
    }
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
};

class TableView : public ScrollView, public ScrollViewDelegate {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    // The data source is not retained.
    static TableView* create(TableViewDataSource* dataSource, Size viewSize, Node* container = nullptr);

    TableView() = default;
    ~TableView() override;
    bool initWithViewSize(Size viewSize, Node* container = nullptr) override;

    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    // Not retained; it also hears the scroll view's did-scroll and did-zoom.
    TableViewDelegate* getDelegate() const { return tableDelegate_; }
    void setDelegate(TableViewDelegate* delegate) { tableDelegate_ = delegate; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Drops every cell and asks the data source again.
    void reloadData();
    // Asks the data source for the cell again (when it is in sight).
    void updateCellAtIndex(ssize_t idx);
    // The data source has one more cell at idx (or one fewer): cells move to make room.
    void insertCellAtIndex(ssize_t idx);
    void removeCellAtIndex(ssize_t idx);
    // A recycled cell, autoreleased, or null.
    TableViewCell* dequeueCell();
    // The cell in sight showing idx, or null.
    TableViewCell* cellAtIndex(ssize_t idx) const;

    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView* view) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    ssize_t cellCount() const;
    void updateCellPositions();
    void updateContentSize();
    Vec2 offsetFromIndex(ssize_t idx) const;
    // The index of the cell at a container point, or -1 outside the list.
    ssize_t indexFromOffset(Vec2 offset) const;
    void moveCellOutOfSight(TableViewCell* cell);
    void placeCell(ssize_t idx, TableViewCell* cell);
    void addCellIfNecessary(TableViewCell* cell);

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::TOP_DOWN;
    std::vector<float> cellsPositions_;         // start of each cell along the list, then the end
    std::vector<TableViewCell*> cellsUsed_;     // retained, by index
    std::vector<TableViewCell*> cellsFreed_;    // retained
    std::set<ssize_t> indices_;                 // indices of cellsUsed_
    TableViewCell* touchedCell_ = nullptr;
    Direction laidOutDirection_ = Direction::NONE;
};

}  // namespace engine
