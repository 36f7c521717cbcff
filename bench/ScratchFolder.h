#pragma once
// Data folders for the sessions the benchmarks play. They go to /dev/shm when there is one: the
// settings store syncs every write to the disk, and that wait belongs to the device (and to
// whatever else uses the disk at the time), not to the game.
#include <filesystem>
#include <string>

namespace bench {

// A folder name of this process for the named benchmark; not created.
std::filesystem::path scratchFolder(const std::string& name);

}  // namespace bench
