#pragma once
// The PLAYERNAME story step: "lyTaskPlayerName" with a name box (at most 10 characters) that
// proposes a name drawn from "randomNames.json"; the return key switches the confirm button on
// for a text and off for an empty one; "btnOk" saves the name, plays "out" and ends the step.
// An empty or unreadable names file proposes an empty name.
#include <string>

#include "Building-Class/Task/BITaskPlot.h"
#include "engine/ui/EditBox.h"

namespace building {

class QCoreBtn;
class QCoreLayer;

class PlotPlayerName : public TaskPlot, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "lyTaskPlayerName";
    static constexpr const char* kNamesFile = "randomNames.json";
    static constexpr const char* kOutKey = "PlotPlayerName::plotFinish";
    static constexpr int kMaxNameLength = 10;

    static PlotPlayerName* create() { return createPlotNode<PlotPlayerName>(); }

    void initUI() override;

    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxEditingDidEndWithAction(engine::EditBox* editBox, EditBoxEndAction action) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    engine::EditBox* getEditBox() const { return editBox_; }
    QCoreBtn* getConfirmButton() const { return btnOk_; }
    // A name of the file drawn with the process's random generator; "" when it holds none.
    static std::string proposeName();

private:
    void onConfirm();

    QCoreLayer* nameLayer_ = nullptr;   // a child of the step
    QCoreBtn* btnOk_ = nullptr;         // in the name layer
    engine::EditBox* editBox_ = nullptr;  // beside "nameNd"
    engine::Node* nameNd_ = nullptr;
    bool confirmed_ = false;
};

}  // namespace building
