#pragma once
// The button of every match-three popup and widget: a layout file whose control button sends
// its events to this root. It plays the file's touch timelines, works as a two-state toggle when
// its own tag is 1111 or 2222, plays a click sound chosen by its tag (3 and 4 have their own),
// and calls its click callback 0.1 s after a release inside that did not move the button by
// more than 50 units. After each accepted click it takes no touches until its owner re-arms it.
#include <string>

#include "Common/Widgets/LayoutButton.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"

class QCoreBtn : public common::LayoutButton<QCoreLayer, QCoreBtn> {
public:
    // Autoreleased; null when the button cannot be set up.
    static QCoreBtn* create();
    // A button read from the layout file with the managers of its files; no layout name. Null
    // (logged) when the file cannot be had or its root is not a QCoreBtn.
    static QCoreBtn* Layer(const std::string& file);

    void OnClickLayoutButton(engine::Ref* sender, engine::Control::EventType event) override;

    bool isToggleLocked() const { return toggleLock_; }

protected:
    QCoreBtn() = default;

private:
    void onTouchDown();
    void onTouchUpInside();
    void onTouchUpOutside();
    void acceptClick();
    const char* clickSoundName() const;

    // Set by a release inside, cleared 0.2 s after a press or a release inside: a toggle
    // ignores touches while it is set.
    bool toggleLock_ = false;
};
