#pragma once
// The GUIDE story step: a guide layout with the buttons "btn1" to "btn4" that waits for the
// player. A touch that reaches the step (outside the buttons, which take their own touches) ends
// it at once; so does the third press on its buttons. A guide layout that cannot be read ends the
// step at once.
#include <cstdint>

#include "Building-Class/Task/BITaskPlot.h"

namespace engine {
class EventListenerTouchOneByOne;
}

namespace building {

class QCoreBtn;

class PlotGuide : public TaskPlot {
public:
    static constexpr int32_t kPressesToEnd = 3;

    static PlotGuide* create() { return createPlotNode<PlotGuide>(); }

    void initUI() override;
    void onEnter() override;
    // The press handler of the guide's buttons.
    void totalClickSum(QCoreBtn* button, int32_t tag);

private:
    int32_t clicks_ = 0;
    bool listening_ = false;
};

}  // namespace building
