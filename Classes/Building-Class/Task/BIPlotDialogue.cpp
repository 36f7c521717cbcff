/*
 * Steps through the dialogue lines of the plot data on one layout that is built once and refilled
 * for each line. initUI shows the first line, onNext shows the following ones, and both the last
 * press and onSkip go through close(). lineIndex_ holds the line to show next, not the one on
 * screen.
 */
#include "Building-Class/Task/BIPlotDialogue.h"

#include "Building-Class/Common/Utils/BILocalizationStr.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace building {

void PlotDialogue::initUI() {
    if (getPlotInfo()->data.dialogInfos.empty()) return skipPlot("a dialogue without lines");
    if (dialogue_ == nullptr) {
        dialogue_ = QCoreLayer::Layer(kLayout);
        if (dialogue_ == nullptr) return skipPlot("no dialogue layout");
        addChild(dialogue_);
        if (QCoreBtn* next = dialogue_->getCoreBtn("btnNext"))
            next->clickCallback = [this](QCoreBtn*, int32_t) { onNext(); };
        if (QCoreBtn* skip = dialogue_->getCoreBtn("btnSkip"))
            skip->clickCallback = [this](QCoreBtn*, int32_t) { onSkip(); };
    }
    // Without waiting, the end is reported here and close() does not report it again; the dialogue
    // still stays until it is closed. Both skips above come before this report.
    if (!getPlotInfo()->waitFinish) reportEnd();
    showNextDialog();
}

void PlotDialogue::showNextDialog() {
    const std::vector<s_dialog_info>& lines = getPlotInfo()->data.dialogInfos;
    if (lineIndex_ < 0 || lineIndex_ >= static_cast<int32_t>(lines.size())) return;
    const s_dialog_info& line = lines[lineIndex_];
    std::string text = LocalizationStr::getInstance()->getString(line.words);
    const size_t mark = text.find(kNameMark);
    if (mark != std::string::npos) text.replace(mark, std::string(kNameMark).size(), PlayerData::getInstance()->getPlayerName());
    if (engine::Label* words = dialogue_->getLabel("lb_words")) {
        words->setOverflow(engine::Label::Overflow::SHRINK);
        words->setString(text);
    }
    showSpeaker(line.r1Pic, line.r1Name, "sp_r1Pic", "nd_r1Name", "lb_r1Name");
    showSpeaker(line.r2Pic, line.r2Name, "sp_r2Pic", "nd_r2Name", "lb_r2Name");
    ++lineIndex_;
}

void PlotDialogue::showSpeaker(const std::string& picture, const std::string& name, const char* sprite,
                               const char* plate, const char* label) {
    // The picture alone decides whether a speaker is present: an empty one hides portrait and name
    // plate, even if a name is given.
    const bool shown = !picture.empty();
    engine::Sprite* portrait = dialogue_->getSprite(sprite);
    if (portrait != nullptr) {
        portrait->setVisible(shown);
        if (shown) portrait->setSpriteFrame(picture);
    }
    if (engine::Node* namePlate = dialogue_->getByName(plate)) namePlate->setVisible(shown);
    if (engine::Label* nameLabel = dialogue_->getLabel(label); nameLabel != nullptr && shown) nameLabel->setString(name);
}

void PlotDialogue::onNext() {
    if (lineIndex_ < static_cast<int32_t>(getPlotInfo()->data.dialogInfos.size())) {
        if (QCoreBtn* next = dialogue_->getCoreBtn("btnNext")) next->ResetButton();
        showNextDialog();
        return;
    }
    close();
}

void PlotDialogue::onSkip() {
    // Keeps "btnNext" from being pressed while "out" plays.
    if (QCoreBtn* next = dialogue_->getCoreBtn("btnNext")) next->setTouchEnable(false);
    close();
}

void PlotDialogue::close() {
    // Both buttons lead here, so the flag lets "out" start, and the end be reported, only once.
    if (closing_) return;
    closing_ = true;
    dialogue_->iPlayAnim("out", [this](float) {
        if (getPlotInfo()->waitFinish) reportEnd();
        leaveMap();
    }, kOutKey);
}

}  // namespace building
