/*
 * Joins a base folder, the benchmark's name and the process id, so two processes running at once
 * get different folders.
 */
#include "ScratchFolder.h"

#include <unistd.h>

namespace bench {

std::filesystem::path scratchFolder(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path memory("/dev/shm");
    // With an error code given, is_directory answers false instead of throwing, and the system's
    // temp folder is taken.
    std::error_code error;
    const fs::path base = fs::is_directory(memory, error) ? memory : fs::temp_directory_path();
    return base / ("marlowen-bench-" + name + "-" + std::to_string(::getpid()));
}

}  // namespace bench
