/*
 * Tests a folder by creating, writing and removing a small file in it; a short write of the five
 * bytes counts as not writable.
 */
#include "DataFolder.h"

#include <unistd.h>

#include "engine/assets/FileUtils.h"

namespace marlowen {

bool isWritableFolder(const std::filesystem::path& dir) {
    const std::filesystem::path probe = dir / ".marlowen-write-probe";
    const int fd = engine::FileUtils::createFileForWriting(probe.string());
    if (fd < 0) return false;
    const bool written = ::write(fd, "probe", 5) == 5;
    ::close(fd);
    ::unlink(probe.c_str());
    return written;
}

}  // namespace marlowen
