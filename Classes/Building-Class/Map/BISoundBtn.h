#pragma once
// The music or sound-effect switch of the map's settings drawer. It shows the app's current
// setting with its timelines ("init_", "tap_" and "release_" followed by "music_on", "music_off",
// "sound_on" or "sound_off"), and 0.1 s after any release inside (no movement test) flips the
// setting through the module bus, then calls its click callback. It takes no touches from the
// release until that callback re-arms it.
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "engine/layout/LayerLoader.h"

namespace building {

class SoundBtn : public QCoreBtn {
public:
    static constexpr float kClickDelay = 0.1f;

    static SoundBtn* create();

    // True: the music switch; false: the sound-effect switch.
    void setMusic(bool music) { music_ = music; }
    bool isMusic() const { return music_; }

    void OnClickLayoutButton(engine::Ref* sender, engine::Control::EventType event) override;
    void clickBtnSechel(float elapsed) override;
    void onEnter() override;

protected:
    SoundBtn() = default;

private:
    bool settingOn() const;
    // "music_on", "music_off", "sound_on" or "sound_off" for the setting given.
    std::string stateName(bool on) const;

    bool music_ = false;
};

// Creates a SoundBtn for the layout class name "SoundBtn".
class SoundBtnLoader : public engine::LayerLoader {
public:
    static SoundBtnLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

}  // namespace building
