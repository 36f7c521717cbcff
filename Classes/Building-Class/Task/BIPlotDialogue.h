#pragma once
// The DIALOGUE story step: "lyTaskDialogue" shows the lines one by one ("btnNext"), with one or
// two speakers and the player's name in place of the first "@name@"; after the last line, or on
// "btnSkip", it plays "out" and the step ends (its end is reported at once when "wait_finish" is
// 0). A dialogue without lines, or without its layout, ends at once.
#include <cstdint>

#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class QCoreLayer;

class PlotDialogue : public TaskPlot {
public:
    static constexpr const char* kLayout = "lyTaskDialogue";
    static constexpr const char* kOutKey = "PlotDialogue::plotFinish";
    static constexpr const char* kNameMark = "@name@";

    static PlotDialogue* create() { return createPlotNode<PlotDialogue>(); }

    void initUI() override;
    // Shows the line at the current index and moves the index on.
    void showNextDialog();
    int32_t getLineIndex() const { return lineIndex_; }

private:
    void onNext();
    void onSkip();
    void close();
    void showSpeaker(const std::string& picture, const std::string& name, const char* sprite, const char* plate,
                     const char* label);

    QCoreLayer* dialogue_ = nullptr;  // a child of the step
    int32_t lineIndex_ = 0;
    bool closing_ = false;
};

}  // namespace building
