/*
 * Turns an entry's material type into a concrete visual and starts it through the virtual initUI,
 * so callers deal only with the base type. An unmatched type still gets a visual that ends its
 * chain, so code waiting for the finish callback is not left waiting.
 */
#include "Building-Class/Map/BIItemUIFactory.h"

#include "Building-Class/Map/BIItemIMG.h"
#include "Building-Class/Map/BIItemLayout.h"
#include "Building-Class/Map/BIItemSpine.h"
#include "engine/base/Log.h"

namespace building {

namespace {

// A visual of no known kind: nothing to draw, so the chain finishes at once.
class ItemUnknown : public ItemUI {
public:
    static ItemUnknown* create() {
        auto* visual = new ItemUnknown();
        visual->init();
        visual->autorelease();
        return visual;
    }
    void initUI(const s_item_ui_anim* entry) override {
        ItemUI::initUI(entry);
        finishChain();
    }
};

}  // namespace

ItemUI* ItemUIFactory::createItemUI(const s_item_ui_anim* entry) {
    if (entry == nullptr) return nullptr;
    ItemUI* visual = nullptr;
    if (entry->type == "SPINE") {
        visual = ItemSpine::create();
    } else if (entry->type == "LAYOUT") {
        visual = ItemLayout::create();
    } else if (entry->type == "IMG") {
        visual = ItemIMG::create();
    } else {
        engine::Log::format(engine::LogLevel::Warning, "building",
                            "ItemUIFactory: material type \"%s\" of %s has no visual; it shows nothing",
                            entry->type.c_str(), entry->name1.c_str());
        visual = ItemUnknown::create();
    }
    // This may already schedule the finish, as ItemUnknown does. The caller can still set its
    // callback on the returned visual, because finishChain reads it only when the timer fires.
    visual->initUI(entry);
    return visual;
}

}  // namespace building
