#pragma once
// The pearl (kind 16), the collectible of the pearl goal: swapped and falling like a candy, never
// matching. It lies bare or sits in a shell. Any hit collects a bare pearl; a shell turns once
// after every move and gives its pearl up only while it is open, a hit on it closed does nothing
// but score.
//
// Data word: bit 0 the pearl sits in a shell; above 1 the shell starts open (0 bare, 1 closed,
// 3 open). A non-zero word is what lets a shell turn.
#include "Match3-Class/Candy/GameCandy.h"

class QCoreLayer;

class GameCandy16 : public GameCandy {
public:
    GameCandy16();

    // Reads the shell from the data word; registers the pearl unless it is uncounted.
    void candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                   bool uncounted) override;
    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    void onExit() override;

    bool hasBox() const { return hasShell_; }
    bool isOpen() const { return open_; }
    // Written by the controller: true while the pearl is not counted.
    void setCtlDel(bool released) { ctlDel_ = released; }
    bool isCtlDel() const { return ctlDel_; }
    // The shell turns: open to closed or closed to open, with its sound.
    void candyRun();

private:
    // Plays a random idle timeline (1 to 3) on the layer, and again each time one completes.
    static void idleOnRandomTimelines(QCoreLayer* layer);

    bool hasShell_ = false;
    bool open_ = false;
    QCoreLayer* view_ = nullptr;
    bool ctlDel_ = true;
};
