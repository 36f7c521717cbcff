#pragma once
// The drawable part of a map item's look: one node made from one animation entry of the item's
// configuration. It plays the entry's animation configurations in order, each a timeline drawn
// by weight, and calls its finish callback one frame after the last. Scheduled calls live on the
// visual (or its child), so they die with it.
#include <functional>
#include <string>

#include "Building-Class/Map/BIMapRecords.h"
#include "engine/scene/Node.h"

namespace building {

class ItemUI : public engine::Node {
public:
    using FinishCallback = std::function<void()>;

    static constexpr const char* kFinishKey = "hhhhhh";
    static constexpr float kFinishDelay = 0.016666668f;

    // Stores the entry (owned by the item configuration) and starts playing.
    virtual void initUI(const s_item_ui_anim* entry);
    // Replaces the finish callback; the one set when the chain ends is the one called.
    virtual void setAnimFinishCb(FinishCallback callback);

    const s_item_ui_anim* getEntry() const { return entry_; }

protected:
    ItemUI() = default;

    // Calls the finish callback one frame from now, when one is set by then.
    void finishChain();
    // The timeline configuration `index` plays, drawn by weight; null when the chain ends there:
    // past the last configuration (the finish is then scheduled), or at one of another type.
    const std::string* nextTimeline(int index);

    const s_item_ui_anim* entry_ = nullptr;
    FinishCallback finishCallback_;
};

}  // namespace building
