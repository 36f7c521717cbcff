#pragma once
// The curtain tiles that cover pieces until they are hit. Engine thread only.
class CtlTileObjCurtain {
public:
    static CtlTileObjCurtain* getInstance();

    void init() {}
    void exit() {}
    // Hides the pieces under a curtain.
    void hideCandy() {}

private:
    CtlTileObjCurtain() = default;
};
