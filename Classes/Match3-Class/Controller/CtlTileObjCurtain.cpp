#include "Match3-Class/Controller/CtlTileObjCurtain.h"

CtlTileObjCurtain* CtlTileObjCurtain::getInstance() {
    static CtlTileObjCurtain instance;
    return &instance;
}
