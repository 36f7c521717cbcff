/*
 * Puts a horizontal icon table into a slot node, loads its cells and starts the slide-in; the slot
 * holds the table as its child.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowIconStrip.h"

#include "engine/scene/Node.h"

engine::TableView* KestrowIconStrip::build(engine::Node* slot, engine::TableViewDataSource* dataSource,
                                           engine::TableViewDelegate* delegate, int cellCount, float cellWidth,
                                           float slideSeconds) {
    if (!slot) return nullptr;
    engine::TableView* table = engine::TableView::create(dataSource, slot->getContentSize());
    if (!table) return nullptr;
    table->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    table->setDelegate(delegate);
    slot->addChild(table);
    table->reloadData();
    // cellCount and cellWidth serve this offset alone, so they must agree with what dataSource
    // reports. Three cells of 100.5 give -301.5, cut toward zero to -301.
    const float start = static_cast<float>(static_cast<int>(-(static_cast<float>(cellCount) * cellWidth)));
    table->setContentOffset(engine::Vec2(start, 0), false);
    table->setContentOffsetInDuration(engine::Vec2(0, 0), slideSeconds);
    return table;
}
