#pragma once
// The music or sound switch of the settings drawer: a layout button whose music flag says which
// of the two switches it drives. Its own touch handling comes with the drawer's work.
#include "Match3-Class/Common/Utils/QCoreBtn.h"

class MySwitchBtn : public QCoreBtn {
public:
    // Autoreleased; null when the button cannot be set up.
    static MySwitchBtn* create();
    // The switch read from "btnMusicAndSound"; null when the file cannot be read.
    static MySwitchBtn* Layer();

    void setMusic(bool music) { music_ = music; }
    bool isMusic() const { return music_; }

protected:
    MySwitchBtn() = default;

private:
    bool music_ = false;
};
