#pragma once
// The house map's layout-file button: it plays "tap" at the press and "release" at the end of a
// touch, and calls its click callback 0.02 s after a release inside that did not move the button
// by more than 50 units. It plays no click sound itself: its subclass does, honouring the
// click-sound flag. After each accepted click it takes no touches until its owner re-arms it.
#include <string>

#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "Common/Widgets/LayoutButton.h"

namespace building {

class QCoreBtn : public common::LayoutButton<QCoreLayer, QCoreBtn> {
public:
    // Autoreleased; null when the button cannot be set up.
    static QCoreBtn* create();
    // A button read from the layout file with the managers of its files; no layout name. Null
    // (logged) when the file cannot be had or its root is not a building::QCoreBtn.
    static QCoreBtn* Layer(const std::string& file);

    void OnClickLayoutButton(engine::Ref* sender, engine::Control::EventType event) override;

protected:
    QCoreBtn() = default;
};

}  // namespace building
