/*
 * Keeps faults in the order they are added and, when logging is on, writes each to the log in the
 * form that toString gives.
 */
#include "Building-Class/Map/BIMapFileFaults.h"

#include "engine/base/Log.h"

namespace building {

std::string MapFileFault::toString() const {
    return place.empty() ? file + ": " + message : file + ": " + place + ": " + message;
}

void MapFileFaults::add(const std::string& file, const std::string& place, const std::string& message) {
    faults_.push_back({file, place, message});
    if (logEach_) engine::Log::write(engine::LogLevel::Warning, "building", faults_.back().toString());
}

}  // namespace building
