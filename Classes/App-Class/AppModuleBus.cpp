#include "App-Class/AppModuleBus.h"

#include <new>

#include "App-Class/BIModuleBusImpl.h"
#include "Building-Class/Map/BIModuleBusMgr.h"

AppModuleBus* AppModuleBus::getInstance() {
    static AppModuleBus instance;
    return &instance;
}

void AppModuleBus::init() {
    // Owned by nobody: the bus interface has no virtual destructor and serves until the end.
    static BIModuleBusImpl* const bus = new (std::nothrow) BIModuleBusImpl();
    if (bus != nullptr) building::ModuleBusMgr::getInstance()->registerModuleBus(bus);
}
