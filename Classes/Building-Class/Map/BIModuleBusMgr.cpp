#include "Building-Class/Map/BIModuleBusMgr.h"

#include "Building-Class/Map/BIModuleBusFake.h"
#include "engine/base/Log.h"

namespace building {

namespace {

// The stand-by bus lives as long as the process: a bus registered over it does not free it.
ModuleBusFake& standByBus() {
    static ModuleBusFake bus;
    return bus;
}

}  // namespace

ModuleBusMgr::ModuleBusMgr() : bus_(&standByBus()) {}

ModuleBusMgr* ModuleBusMgr::getInstance() {
    static ModuleBusMgr instance;
    return &instance;
}

void ModuleBusMgr::registerModuleBus(ModuleBus* bus) {
    if (bus == nullptr) {
        engine::Log::write(engine::LogLevel::Warning, "building", "ModuleBusMgr: a null bus was not registered");
        return;
    }
    bus_ = bus;
}

}  // namespace building
