/*
 * Puts an edit box with a proposed name into the layout, listens to it as its delegate and hands
 * its text to the player data on confirmation. Most box events are only logged; a text change is
 * also written back into the box, and the return key switches the button. Confirmation saves the
 * text first and leaves the end of the step to the callback of the closing animation.
 */
#include "Building-Class/Task/BIPlotPlayerName.h"

#include <cstdlib>
#include <vector>

#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "json/Json.h"

namespace building {
namespace {

constexpr const char* kTag = "building";

}  // namespace

// Reads and parses the file afresh on each call and keeps just the entries that are strings. A
// text that does not parse, or whose root is not an array, yields no items and so ends in the same
// logged empty name.
std::string PlotPlayerName::proposeName() {
    std::string error;
    const json11::Json names =
        json11::Json::parse(engine::FileUtils::getInstance().getStringFromFile(kNamesFile), error);
    std::vector<std::string> choices;
    for (const json11::Json& name : names.array_items())
        if (name.is_string()) choices.push_back(name.string_value());
    if (choices.empty()) {
        engine::Log::format(engine::LogLevel::Error, kTag, "[building] %s holds no names", kNamesFile);
        return "";
    }
    // The list is not empty here, so the modulo is defined: with 5 names, a random value of 12
    // picks index 2.
    return choices[static_cast<size_t>(std::rand()) % choices.size()];
}

void PlotPlayerName::initUI() {
    nameLayer_ = QCoreLayer::Layer(kLayout);
    if (nameLayer_ == nullptr) return skipPlot("no name layout");
    addChild(nameLayer_);
    btnOk_ = nameLayer_->getCoreBtn("btnOk");
    if (btnOk_ != nullptr) btnOk_->clickCallback = [this](QCoreBtn*, int32_t) { onConfirm(); };
    nameNd_ = nameLayer_->getByName("nameNd");
    // A layout without "nameNd" still gets a usable box: 300 by 60, placed directly in the name
    // layer.
    const engine::Size size = nameNd_ == nullptr ? engine::Size(300, 60) : nameNd_->getContentSize();
    editBox_ = engine::EditBox::create(size, "btn_empty.png");
    if (editBox_ == nullptr) return skipPlot("no name box");
    editBox_->setFontSize(30);
    editBox_->setMaxLength(kMaxNameLength);
    editBox_->setFontColor(engine::Color3B(204, 125, 95));
    editBox_->setAnchorPoint(engine::Vec2(0, 0));
    editBox_->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
    editBox_->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    // The box becomes a sibling of "nameNd" because a node's position is relative to its parent;
    // only under the same parent does the position copied below mean the same place.
    engine::Node* holder = nameNd_ != nullptr && nameNd_->getParent() != nullptr ? nameNd_->getParent() : nameLayer_;
    holder->addChild(editBox_);
    if (nameNd_ != nullptr) editBox_->setPosition(nameNd_->getPosition());
    editBox_->setDelegate(this);
    editBox_->setText(proposeName());
}

void PlotPlayerName::editBoxEditingDidBegin(engine::EditBox* editBox) {
    engine::Log::format(engine::LogLevel::Info, kTag, "[building] editBox %p DidBegin !", static_cast<void*>(editBox));
}

void PlotPlayerName::editBoxEditingDidEnd(engine::EditBox* editBox) {
    engine::Log::format(engine::LogLevel::Info, kTag, "[building] editBox %p DidEnd !", static_cast<void*>(editBox));
}

void PlotPlayerName::editBoxEditingDidEndWithAction(engine::EditBox* editBox, EditBoxEndAction action) {
    engine::Log::format(engine::LogLevel::Info, kTag, "[building] editBox %p DidEnd with action %d!",
                        static_cast<void*>(editBox), static_cast<int>(action));
}

void PlotPlayerName::editBoxTextChanged(engine::EditBox* editBox, const std::string& text) {
    engine::Log::format(engine::LogLevel::Info, kTag, "[building] editBox %p TextChanged, text: %s ",
                        static_cast<void*>(editBox), text.c_str());
    editBox->setText(text);
}

void PlotPlayerName::editBoxReturn(engine::EditBox* editBox) {
    // One delegate can serve several boxes, so a return from another box must not switch this
    // step's button.
    if (editBox != editBox_) return;
    engine::Log::format(engine::LogLevel::Info, kTag, "[building] name is %s !", editBox->getText().c_str());
    if (btnOk_ != nullptr) btnOk_->setTouchEnable(!editBox->getText().empty());
}

void PlotPlayerName::onConfirm() {
    // The button can be pressed again while "out" plays; without this flag the name would be saved
    // and the animation started a second time.
    if (confirmed_) return;
    confirmed_ = true;
    PlayerData::getInstance()->setPlayerName(editBox_ == nullptr ? "" : editBox_->getText());
    // The step is about to go, so the box must not call it any more.
    if (editBox_ != nullptr) editBox_->setDelegate(nullptr);
    nameLayer_->iPlayAnim("out", [this](float) { finishPlot(); }, kOutKey);
}

}  // namespace building
