/*
 * Checks which cells a TableView keeps alive, where it places them and which touches reach its
 * delegate. One List object serves as data source and delegate: it answers the table from its
 * public fields and records the calls it gets, so a test sets the fields, acts on the table and
 * reads the records. The fields must change before the table is told to reload, insert or remove,
 * because the expected content sizes follow the new values.
 */
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "EngineTestFixture.h"

using engine::Size;
using engine::TableView;
using engine::TableViewCell;
using engine::Vec2;

namespace {

class List : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    explicit List(ssize_t count, float height = 50) : count(count), height(height) {}

    // With tallIndex at -1 no index matches and the cells all have the same height; setting it
    // gives one cell of double height, which shows whether offsets are summed per cell.
    Size tableCellSizeForIndex(TableView*, ssize_t idx) override { return Size(300, idx == tallIndex ? 2 * height : height); }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        asked.push_back(idx);
        // A recycled cell is preferred and a new one is made only when none is waiting. No index
        // is set here, yet tableCellTouched reads one, so the table has to assign it.
        TableViewCell* cell = table->dequeueCell();
        if (cell != nullptr) ++reused;
        if (cell == nullptr) cell = TableViewCell::create();
        return cell;
    }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    void scrollViewDidScroll(engine::ScrollView*) override { ++scrolls; }

    ssize_t count;
    float height;
    ssize_t tallIndex = -1;
    std::vector<ssize_t> asked;
    std::vector<ssize_t> touched;
    int reused = 0;
    int scrolls = 0;
};

std::set<ssize_t> inSight(TableView* table, ssize_t count) {
    std::set<ssize_t> shown;
    for (ssize_t i = 0; i < count; ++i) {
        if (table->cellAtIndex(i) != nullptr) shown.insert(i);
    }
    return shown;
}

}  // namespace

class TableViewTest : public engine::testing::EngineTest {
protected:
    TableView* makeTable(List& list) {
        TableView* table = TableView::create(&list, Size(300, 200));
        table->setDelegate(&list);
        table->setPosition(0, 100);
        scene_->addChild(table);
        table->reloadData();
        return table;
    }
};

TEST_F(TableViewTest, ShowsOnlyTheCellsInSightFromTheTopAndRecyclesTheRest) {
    List list(20);
    TableView* table = makeTable(list);
    EXPECT_EQ(table->getContentSize(), Size(300, 1000));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -800));
    // The view shows content y 800 to 1000. Cell 4 spans 750 to 800 and merely touches the lower
    // edge, but it counts as in sight, so five cells exist where four would fill the view.
    EXPECT_EQ(inSight(table, 20), (std::set<ssize_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0, 950));

    list.asked.clear();
    list.reused = 0;
    table->setContentOffset(Vec2(0, -700));  // 100 points further down the list
    EXPECT_EQ(inSight(table, 20), (std::set<ssize_t>{2, 3, 4, 5, 6}));
    // Cells 0 and 1 have left, and 5 and 6 take over their objects; 2 to 4 stay in place without a
    // new request.
    EXPECT_EQ(list.asked, (std::vector<ssize_t>{5, 6}));
    EXPECT_EQ(list.reused, 2);
    EXPECT_EQ(table->cellAtIndex(6)->getPosition(), Vec2(0, 1000 - 350));
    EXPECT_GT(list.scrolls, 0);

    // Bottom-up, index 0 is at the container's foot; the view opens at the container's top.
    table->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
    EXPECT_EQ(inSight(table, 20), (std::set<ssize_t>{16, 17, 18, 19}));
    ASSERT_NE(table->cellAtIndex(19), nullptr);
    EXPECT_EQ(table->cellAtIndex(19)->getPosition(), Vec2(0, 950));
}

TEST_F(TableViewTest, ATapOnACellReachesTheDelegateButADragDoesNot) {
    List list(20);
    makeTable(list);
    // The view spans y 100..300 on screen; the top cell (index 0) covers y 250..300.
    dispatcher()->tap(Vec2(100, 290));
    // (300 - 160) / 50 is 2.8, so this point lies in cell 2.
    dispatcher()->tap(Vec2(100, 160));
    EXPECT_EQ(list.touched, (std::vector<ssize_t>{0, 2}));

    dispatcher()->touchBegan(1, Vec2(100, 160));
    dispatcher()->touchMoved(1, Vec2(100, 200));
    dispatcher()->touchEnded(1, Vec2(100, 200));
    EXPECT_EQ(list.touched.size(), 2u);
}

TEST_F(TableViewTest, InsertAndRemoveMoveTheCellsThatFollow) {
    List list(5);
    list.tallIndex = 1;
    TableView* table = makeTable(list);  // list length 300: cell 1 is 100 high
    EXPECT_EQ(table->getContentSize().height, 300);
    TableViewCell* third = table->cellAtIndex(2);
    ASSERT_NE(third, nullptr);

    list.count = 6;
    // The tall row moves from index 1 to 2 behind the inserted one, giving 50 + 50 + 100 + 50 + 50
    // + 50 = 350.
    list.tallIndex = 2;
    table->insertCellAtIndex(1);
    EXPECT_EQ(table->cellAtIndex(3), third);
    EXPECT_EQ(third->getIdx(), 3);
    EXPECT_EQ(table->getContentSize().height, 350);

    list.count = 5;
    list.tallIndex = 1;
    table->removeCellAtIndex(1);
    EXPECT_EQ(table->cellAtIndex(2), third);
    EXPECT_EQ(table->getContentSize().height, 300);

    list.count = 0;
    table->reloadData();
    EXPECT_TRUE(inSight(table, 6).empty());
}
