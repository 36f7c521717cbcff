/*
 * Keeps only the cells that overlap the view attached to the container, and reuses the rest. Sizes
 * from the data source become running start positions, which set the container's length, place
 * cells and turn an offset or a touch point back into an index. Scroll changes arrive through the
 * base class's delegate call: the cells outside the new index range go to the free list, then the
 * data source is asked for the missing ones. The position table must be rebuilt before the content
 * size and the cell placement that read it. Touches go through the base class's drag handling,
 * which decides whether a press still counts as a tap.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/base/RefPtr.h"
#include "engine/core/Touch.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize, Node* container) {
    auto* table = new TableView();
    if (!table->initWithViewSize(viewSize, container)) {
        // Nothing has autoreleased the table yet, so a failed set-up must delete it here.
        delete table;
        return nullptr;
    }
    table->setDataSource(dataSource);
    table->updateCellPositions();
    table->updateContentSize();
    table->autorelease();
    return table;
}

TableView::~TableView() {
    // A cell in either list carries the one reference taken in addCellIfNecessary; recycling moves
    // it between the lists without a new retain.
    for (auto* cell : cellsUsed_) cell->release();
    for (auto* cell : cellsFreed_) cell->release();
}

bool TableView::initWithViewSize(Size viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    // The table takes the base class's delegate slot itself, so that scrolling reaches its own
    // recycling first. The user's delegate is kept apart in tableDelegate_ and gets the calls
    // forwarded.
    ScrollView::setDelegate(this);
    setDirection(Direction::VERTICAL);
    return true;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    if (!cellsUsed_.empty()) reloadData();
}

ssize_t TableView::cellCount() const {
    // Asked afresh on each call, so after the data changes it can differ from cellsPositions_
    // until updateCellPositions runs. No data source, or a negative answer, counts as an empty
    // list.
    return dataSource_ == nullptr ? 0 : std::max<ssize_t>(0, dataSource_->numberOfCellsInTableView(const_cast<TableView*>(this)));
}

// --- Layout --------------------------------------------------------------------------------

void TableView::updateCellPositions() {
    const ssize_t count = cellCount();
    // One entry more than there are cells: heights of 40 and 60 give 0, 40, 100. The last entry is
    // the list's length, and lets a cell's size be read as the next start minus its own. An empty
    // list still has the single entry 0.
    cellsPositions_.assign(size_t(count) + 1, 0);
    float position = 0;
    for (ssize_t i = 0; i < count; ++i) {
        cellsPositions_[size_t(i)] = position;
        const Size size = dataSource_->tableCellSizeForIndex(this, i);
        position += direction_ == Direction::HORIZONTAL ? size.width : size.height;
    }
    cellsPositions_[size_t(count)] = position;
}

// The container is as long as the list and as wide as the view. A new layout direction shows the
// start of the list: the left end, or the top of a top-down list.
void TableView::updateContentSize() {
    const float length = cellsPositions_.empty() ? 0 : cellsPositions_.back();
    setContentSize(direction_ == Direction::HORIZONTAL ? Size(length, viewSize_.height) : Size(viewSize_.width, length));
    // Only a change of direction, or reloadData clearing laidOutDirection_, jumps to the start;
    // inserting or removing a cell keeps the reader's place.
    if (laidOutDirection_ != direction_) {
        laidOutDirection_ = direction_;
        if (direction_ == Direction::HORIZONTAL) {
            setContentOffset(Vec2::ZERO);
        } else {
            setContentOffset(Vec2(0, minContainerOffset().y));
        }
    }
}

Vec2 TableView::offsetFromIndex(ssize_t idx) const {
    // The index must be from 0 to count - 1, since the entry after it may be read too.
    const float start = cellsPositions_[size_t(idx)];
    if (direction_ == Direction::HORIZONTAL) return Vec2(start, 0);
    if (fillOrder_ == VerticalFillOrder::BOTTOM_UP) return Vec2(0, start);
    const float height = cellsPositions_[size_t(idx) + 1] - start;
    // Positions run down from the top while y runs up, so the cell's bottom edge is wanted: in a
    // container 100 high, a first cell of height 40 sits at y 60.
    return Vec2(0, container_->getContentSize().height - start - height);
}

ssize_t TableView::indexFromOffset(Vec2 offset) const {
    const ssize_t count = ssize_t(cellsPositions_.size()) - 1;
    if (count <= 0) return -1;
    float along = direction_ == Direction::HORIZONTAL ? offset.x : offset.y;
    if (direction_ != Direction::HORIZONTAL && fillOrder_ == VerticalFillOrder::TOP_DOWN) {
        along = container_->getContentSize().height - along;
    }
    if (along < cellsPositions_.front() || along >= cellsPositions_.back()) return -1;
    // Finds the first start beyond the point and steps back one. With starts 0, 40 and end 100, a
    // distance of 40 gives index 1, so a shared edge belongs to the later cell.
    const auto it = std::upper_bound(cellsPositions_.begin(), cellsPositions_.end(), along);
    return std::clamp<ssize_t>(ssize_t(it - cellsPositions_.begin()) - 1, 0, count - 1);
}

void TableView::placeCell(ssize_t idx, TableViewCell* cell) {
    cell->setAnchorPoint(Vec2::ZERO);
    cell->setPosition(offsetFromIndex(idx));
    cell->setIdx(idx);
}

void TableView::addCellIfNecessary(TableViewCell* cell) {
    if (cell->getParent() != container_) container_->addChild(cell);
    if (std::find(cellsUsed_.begin(), cellsUsed_.end(), cell) == cellsUsed_.end()) {
        cell->retain();
        // The search orders by index, so the cell must already have been through placeCell.
        const auto at = std::lower_bound(cellsUsed_.begin(), cellsUsed_.end(), cell,
                                         [](const TableViewCell* a, const TableViewCell* b) { return a->getIdx() < b->getIdx(); });
        cellsUsed_.insert(at, cell);
    }
    indices_.insert(cell->getIdx());
}

void TableView::moveCellOutOfSight(TableViewCell* cell) {
    // Holds the cell through the delegate call and the removal from the container, whatever other
    // references go meanwhile.
    RefPtr<TableViewCell> keep(cell);
    if (tableDelegate_ != nullptr) tableDelegate_->tableCellWillRecycle(this, cell);
    if (touchedCell_ == cell) touchedCell_ = nullptr;
    const auto it = std::find(cellsUsed_.begin(), cellsUsed_.end(), cell);
    if (it == cellsUsed_.end()) return;
    cellsUsed_.erase(it);
    cellsFreed_.push_back(cell);  // the reference moves from the used list to the free list
    // Must come before reset(), which replaces the index with -1.
    indices_.erase(cell->getIdx());
    cell->reset();
    if (cell->getParent() == container_) container_->removeChild(cell, true);
}

// --- Cells ---------------------------------------------------------------------------------

void TableView::reloadData() {
    laidOutDirection_ = Direction::NONE;
    // A copy, because moveCellOutOfSight erases from cellsUsed_ while the loop runs.
    const auto used = cellsUsed_;
    for (auto* cell : used) moveCellOutOfSight(cell);
    indices_.clear();
    updateCellPositions();
    updateContentSize();
    if (cellCount() > 0) scrollViewDidScroll(this);
}

void TableView::updateCellAtIndex(ssize_t idx) {
    if (idx < 0 || idx >= cellCount()) return;
    // Recycled before the data source is asked, so dequeueCell can already hand this cell back.
    if (TableViewCell* old = cellAtIndex(idx)) moveCellOutOfSight(old);
    TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
    // The index stays out of indices_, so a later scroll over it asks again.
    if (cell == nullptr) return;
    placeCell(idx, cell);
    addCellIfNecessary(cell);
}

void TableView::insertCellAtIndex(ssize_t idx) {
    const ssize_t count = cellCount();
    if (idx < 0 || idx >= count) return;
    for (auto* cell : cellsUsed_) {
        // Shifting every later index by one keeps the used list sorted and leaves idx free for the
        // new cell.
        if (cell->getIdx() >= idx) cell->setIdx(cell->getIdx() + 1);
    }
    updateCellPositions();
    updateContentSize();
    indices_.clear();
    for (auto* cell : cellsUsed_) {
        placeCell(cell->getIdx(), cell);
        indices_.insert(cell->getIdx());
    }
    updateCellAtIndex(idx);
    scrollViewDidScroll(this);
}

void TableView::removeCellAtIndex(ssize_t idx) {
    // The data source already has one cell fewer, so idx may equal the count: removing the last of
    // five cells passes 4 with a count of 4.
    if (idx < 0 || idx > cellCount()) return;
    if (TableViewCell* cell = cellAtIndex(idx)) moveCellOutOfSight(cell);
    for (auto* cell : cellsUsed_) {
        if (cell->getIdx() > idx) cell->setIdx(cell->getIdx() - 1);
    }
    updateCellPositions();
    updateContentSize();
    indices_.clear();
    for (auto* cell : cellsUsed_) {
        placeCell(cell->getIdx(), cell);
        indices_.insert(cell->getIdx());
    }
    scrollViewDidScroll(this);
}

TableViewCell* TableView::dequeueCell() {
    if (cellsFreed_.empty()) return nullptr;
    TableViewCell* cell = cellsFreed_.front();
    cellsFreed_.erase(cellsFreed_.begin());
    // Passes the free list's reference to the autorelease pool; the cell lives on once
    // addCellIfNecessary retains it again.
    cell->autorelease();
    return cell;
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    if (indices_.count(idx) == 0) return nullptr;
    for (auto* cell : cellsUsed_) {
        if (cell->getIdx() == idx) return cell;
    }
    return nullptr;
}

// The cells from the one at the view's start to the one at its end are in sight: the others are
// recycled and the missing ones asked for.
void TableView::scrollViewDidScroll(ScrollView* view) {
    (void)view;
    if (tableDelegate_ != nullptr) tableDelegate_->scrollViewDidScroll(this);
    const ssize_t count = ssize_t(cellsPositions_.size()) - 1;
    if (count <= 0 || dataSource_ == nullptr) return;

    const Vec2 offset = getContentOffset();
    // The view's corner in container coordinates, with the zoom divided out: an offset of -200 at
    // scale 2 gives 100.
    const Vec2 low(-offset.x / container_->getScaleX(), -offset.y / container_->getScaleY());
    const Vec2 high = low + Vec2(viewSize_.width / container_->getScaleX(), viewSize_.height / container_->getScaleY());
    float start = low.y, end = high.y;
    if (direction_ == Direction::HORIZONTAL) {
        start = low.x;
        end = high.x;
    } else if (fillOrder_ == VerticalFillOrder::TOP_DOWN) {
        const float height = container_->getContentSize().height;
        // The top edge of the view becomes the start. With a container 300 high, a view 100 high
        // and an offset of -200 at scale 1, low is 200 and high 300, giving the range 0 to 100.
        start = height - high.y;
        end = height - low.y;
    }
    auto indexAt = [&](float along) {
        const auto it = std::upper_bound(cellsPositions_.begin(), cellsPositions_.end() - 1, along);
        // Clamping covers an offset bounced past either end, where the nearest end cell is used.
        return std::clamp<ssize_t>(ssize_t(it - cellsPositions_.begin()) - 1, 0, count - 1);
    };
    const ssize_t first = indexAt(start);
    const ssize_t last = indexAt(end);

    std::vector<TableViewCell*> outOfSight;
    for (auto* cell : cellsUsed_) {
        if (cell->getIdx() < first || cell->getIdx() > last) outOfSight.push_back(cell);
    }
    // Recycling comes before the requests below, so the cells just freed can serve the indices
    // coming in.
    for (auto* cell : outOfSight) moveCellOutOfSight(cell);
    for (ssize_t i = first; i <= last; ++i) {
        if (indices_.count(i) == 0) updateCellAtIndex(i);
    }
}

void TableView::scrollViewDidZoom(ScrollView* view) {
    (void)view;
    if (tableDelegate_ != nullptr) tableDelegate_->scrollViewDidZoom(this);
}

// --- Touches -------------------------------------------------------------------------------

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    // A hidden ancestor hides the table as well, so the touch is refused before the base class
    // records it.
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    const bool claimed = ScrollView::onTouchBegan(touch, event);
    if (touches_.size() == 1) {
        const ssize_t idx = indexFromOffset(container_->convertToNodeSpace(touch->getLocation()));
        touchedCell_ = idx < 0 ? nullptr : cellAtIndex(idx);
        if (touchedCell_ != nullptr && tableDelegate_ != nullptr) tableDelegate_->tableCellHighlight(this, touchedCell_);
    } else if (touchedCell_ != nullptr) {
        if (tableDelegate_ != nullptr) tableDelegate_->tableCellUnhighlight(this, touchedCell_);
        touchedCell_ = nullptr;
    }
    return claimed;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    // Read after the base class has handled the move, so the step that passes the drag threshold
    // already cancels the tap.
    if (touchedCell_ != nullptr && isTouchMoved()) {
        if (tableDelegate_ != nullptr) tableDelegate_->tableCellUnhighlight(this, touchedCell_);
        touchedCell_ = nullptr;
    }
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    if (!isVisible()) return;
    if (touchedCell_ != nullptr) {
        TableViewCell* cell = touchedCell_;
        // Cleared before the callbacks, which may reload the table or start other work; keep holds
        // the cell across both of them.
        touchedCell_ = nullptr;
        if (getViewRect().containsPoint(touch->getLocation()) && tableDelegate_ != nullptr) {
            RefPtr<TableViewCell> keep(cell);
            tableDelegate_->tableCellUnhighlight(this, cell);
            tableDelegate_->tableCellTouched(this, cell);
        }
    }
    ScrollView::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    ScrollView::onTouchCancelled(touch, event);
    if (touchedCell_ != nullptr) {
        if (tableDelegate_ != nullptr) tableDelegate_->tableCellUnhighlight(this, touchedCell_);
        touchedCell_ = nullptr;
    }
}

}  // namespace engine
