#pragma once
// Registers the app's module bus with the house side. Until init runs, the house side talks to
// the stand-by bus, which answers zero, false or nothing.
class AppModuleBus {
public:
    static AppModuleBus* getInstance();

    // Creates one BIModuleBusImpl and registers it; it lives for the rest of the process (the bus
    // it replaces is neither returned nor freed).
    void init();

private:
    AppModuleBus() = default;
};
