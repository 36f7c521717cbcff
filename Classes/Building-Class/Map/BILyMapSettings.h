#pragma once
// The settings drawer of the house map: the menu button opens and closes it (at most once per
// 0.2 s), and it holds the music and sound-effect switches and, when its layout has them, a rate
// and an exit button, whose prompt and dialog the module bus supplies (tag 1032). The back key
// ends at the drawer and does nothing. Engine thread only.
#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "engine/layout/LayerLoader.h"

namespace building {

class QCoreBtn;
class SoundBtn;

class LyMapSettings : public QCoreLayer {
public:
    static constexpr float kMovingSeconds = 0.2f;
    static constexpr int kDialogTag = 1032;

    static LyMapSettings* create();

    // Opens the closed drawer or closes the open one, with its sound unless quiet.
    void showOrCloseLy();
    // Gates the menu and close buttons.
    void setCanTouch(bool touchable) { touchable_ = touchable; }
    bool isOpen() const { return open_; }

    void showOrCloseClick(QCoreBtn* button, int32_t tag);
    void showOrCloseClick2(QCoreBtn* button, int32_t tag);
    void onMusic(QCoreBtn* button, int32_t tag);
    void onSound(QCoreBtn* button, int32_t tag);
    void onEvaluate(QCoreBtn* button, int32_t tag);
    void onExitGame(QCoreBtn* button, int32_t tag);

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void onEnter() override;
    void onKeyBack() override {}

protected:
    LyMapSettings() = default;

private:
    template <class T>
    T* member(const char* name) const;

    bool open_ = false;
    bool moving_ = false;
    QCoreBtn* btnClose_ = nullptr;
    QCoreBtn* btnMenu_ = nullptr;
    SoundBtn* btnMusic_ = nullptr;
    SoundBtn* btnSound_ = nullptr;
    QCoreBtn* btnEvaluate_ = nullptr;
    QCoreBtn* btnExit_ = nullptr;
    bool quiet_ = false;
    bool touchable_ = true;
};

// Creates a LyMapSettings for the layout class name "LyMapSettings".
class LyMapSettingsLoader : public engine::LayerLoader {
public:
    static LyMapSettingsLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

}  // namespace building
