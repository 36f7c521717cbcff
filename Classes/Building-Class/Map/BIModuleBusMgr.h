#pragma once
// Holds the current module bus. It does not own it: a replaced bus is neither returned nor freed.
// Callers fetch the bus at each use rather than keeping it. Engine thread only.
namespace building {

class ModuleBus;

class ModuleBusMgr {
public:
    // Created on first use with a stand-by ModuleBusFake registered.
    static ModuleBusMgr* getInstance();

    void registerModuleBus(ModuleBus* bus);
    // Never null.
    ModuleBus* getModuleBus() const { return bus_; }

private:
    ModuleBusMgr();

    ModuleBus* bus_;
};

}  // namespace building
