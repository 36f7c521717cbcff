#pragma once
// The music or sound switch of the settings drawer, read from "btnMusicAndSound": its music flag
// says which of the two audio switches it flips. Entering the scene it shows the current setting
// ("init_music_on" ...); a press plays "tap_..." for the setting, a release inside flips the
// setting 0.1 s later and plays "release_..." for the new one, then calls the click callback; a
// press that ends anywhere else plays "release_..." once and changes nothing.
#include <string>

#include "Match3-Class/Common/Utils/QCoreBtn.h"

class MySwitchBtn : public QCoreBtn {
public:
    static constexpr float kClickDelay = 0.1f;

    // Autoreleased; null when the button cannot be set up.
    static MySwitchBtn* create();
    // The switch read from "btnMusicAndSound"; null when the file cannot be read.
    static MySwitchBtn* Layer();

    void setMusic(bool music) { music_ = music; }
    bool isMusic() const { return music_; }

    void onEnter() override;
    void OnClickLayoutButton(engine::Ref* sender, engine::Control::EventType event) override;
    void clickBtnSechel(float dt) override;

protected:
    MySwitchBtn() = default;

private:
    bool settingOn() const;
    // "<prefix>music_on", "<prefix>sound_off", ... for the current setting.
    std::string timelineFor(const char* prefix) const;

    bool music_ = false;
};
