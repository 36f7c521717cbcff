#pragma once
// The game's own particle emitter, configured by a JSON particle file. So far it keeps the file
// name and the sprite frames it draws and emits nothing of its own; the format's runtime comes
// with the particle subsystem.
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"

class QuorParticleSystem : public engine::ParticleSystem {
public:
    const std::string& getJsonFile() const { return jsonFile_; }
    // Adds a frame, by name, to the frames the particles draw.
    void addSpriteFrame(const std::string& frameName) { frameNames_.push_back(frameName); }
    const std::vector<std::string>& getSpriteFrameNames() const { return frameNames_; }

protected:
    QuorParticleSystem() = default;
    bool initWithJsonFile(const std::string& file);

private:
    std::string jsonFile_;
    std::vector<std::string> frameNames_;
};
