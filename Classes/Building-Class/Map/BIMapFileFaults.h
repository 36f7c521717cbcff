#pragma once
// Faults found in the house map files: a file that is missing or not JSON, a required key that is
// absent, a key the format does not know, a value that cannot be used. Each fault names its file
// and its place in the document ("anims.idle.mat", "itemInfos[3]"); the game logs it and goes on
// with what it could read, `marlowen assets check` prints it.
#include <string>
#include <vector>

namespace building {

struct MapFileFault {
    std::string file;
    std::string place;
    std::string message;

    // "file: place: message", or "file: message" without a place.
    std::string toString() const;
};

class MapFileFaults {
public:
    // With logging on, every fault is also written to the engine's log as a warning.
    explicit MapFileFaults(bool logEach = true) : logEach_(logEach) {}

    void add(const std::string& file, const std::string& place, const std::string& message);
    const std::vector<MapFileFault>& all() const { return faults_; }

private:
    bool logEach_;
    std::vector<MapFileFault> faults_;
};

}  // namespace building
