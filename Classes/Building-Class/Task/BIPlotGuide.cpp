/*
 * Waits for the player on a guide layout, with two ways to the end that both call finishPlot: the
 * touch listener set up in onEnter and the press count kept by totalClickSum. The four buttons
 * share one count.
 */
#include "Building-Class/Task/BIPlotGuide.h"

#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"

namespace building {

void PlotGuide::initUI() {
    const s_plot_data& data = getPlotInfo()->data;
    QCoreLayer* guide = QCoreLayer::Layer(data.guideLayout);
    if (guide == nullptr) return skipPlot("no guide layout " + data.guideLayout);
    addChild(guide);
    guide->iPlayAnim(data.guideAnimName);
    for (const char* name : {"btn1", "btn2", "btn3", "btn4"}) {
        QCoreBtn* button = guide->getCoreBtn(name);
        // A guide may have fewer than four buttons; the missing ones are passed over.
        if (button != nullptr)
            button->clickCallback = [this](QCoreBtn* pressed, int32_t tag) { totalClickSum(pressed, tag); };
    }
}

// Bound to the step, the listener goes with it.
void PlotGuide::onEnter() {
    TaskPlot::onEnter();
    // A node can enter the scene more than once; the flag keeps a second listener from being
    // added.
    if (listening_) return;
    listening_ = true;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The touch that ends the guide also goes on to the listeners below it.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        if (!isOver()) finishPlot();
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void PlotGuide::totalClickSum(QCoreBtn* button, int32_t) {
    if (button != nullptr) button->ResetButton();
    ++clicks_;
    engine::Log::format(engine::LogLevel::Info, "building", "[building] guide_totalClick = %d", clicks_);
    // Presses on different buttons add up: "btn1", "btn1", "btn3" reach 3 and end the step.
    if (clicks_ < kPressesToEnd) return;
    clicks_ = 0;
    finishPlot();
}

}  // namespace building
