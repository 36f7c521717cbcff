#include "Building-Class/Map/BIModuleBusMgr.h"

#include "Building-Class/Map/BIModuleBusFake.h"
#include "engine/base/Log.h"

namespace building {

ModuleBusMgr::ModuleBusMgr() : bus_(new ModuleBusFake()) {}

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
