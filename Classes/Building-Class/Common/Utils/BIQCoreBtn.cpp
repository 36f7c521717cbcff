/*
 * Reads the button from a layout file and turns control events into press and release animations
 * plus a delayed click. A touch down records the touch, and the release inside checks it before
 * scheduling clickBtnSechel.
 */
#include "Building-Class/Common/Utils/BIQCoreBtn.h"

#include <new>

#include "Building-Class/Common/Utils/BIQCoreBtnLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace building {

namespace {

constexpr float kClickDelay = 0.02f;

}  // namespace

QCoreBtn* QCoreBtn::create() {
    auto* button = new (std::nothrow) QCoreBtn();
    if (button && button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

QCoreBtn* QCoreBtn::Layer(const std::string& file) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    // The loader must be registered before the file is read, so that the class name in the layout
    // can be resolved.
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    return readLayer<QCoreBtn>(file, library, false);
}

void QCoreBtn::OnClickLayoutButton(engine::Ref* sender, engine::Control::EventType event) {
    recordSender(sender);
    if (!touchEnabled_) return;
    switch (event) {
    case engine::Control::EventType::TOUCH_DOWN:
        playPress("tap");
        recordTouchDown();
        break;
    case engine::Control::EventType::TOUCH_UP_INSIDE:
        playReleaseOnce("release");
        if (stayedInPlace()) {
            // Switched off before the delay starts, so further touches cannot schedule a second
            // click.
            touchEnabled_ = false;
            scheduleOnce([this](float elapsed) { clickBtnSechel(elapsed); }, kClickDelay, "clickBtnSechel");
        }
        break;
    case engine::Control::EventType::DRAG_EXIT: break;
    case engine::Control::EventType::TOUCH_UP_OUTSIDE:
        // Falls back to "release" when "tap copy" has no running time.
        playReleaseOnce(iAnimTime("tap copy") != 0 ? "tap copy" : "release");
        break;
    default: playReleaseOnce("release"); break;
    }
}

}  // namespace building
