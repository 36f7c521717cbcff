// Loads arbitrary bytes as the deployment settings file and checks what must hold for any input:
// loading never fails the program, a broken file gives no keys at all, and every typed read of a
// key a file gave answers (a value from a file that does not fit is the default, never an error).
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/assets/DeploymentSettings.h"
#include "engine/base/Log.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

const std::string& folder() {
    static const std::string path = [] {
        char pattern[] = "/tmp/marlowen-settings-fuzz-XXXXXX";
        check(::mkdtemp(pattern) != nullptr);
        std::atexit([] { ::rmdir(folder().c_str()); });
        return std::string(pattern);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::setStderrLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    const std::string file = folder() + "/" + engine::DeploymentSettings::kFileName;
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);

    engine::DeploymentSettings& settings = engine::DeploymentSettings::getInstance();
    settings.reset();
    engine::CapturingLog log;
    settings.load(folder(), "");
    const bool broken = log.contains("its settings are left out");

    // Every "section.key" the text could name on its lines.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string section;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.front() == '[' && line.find(']') != std::string::npos) {
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        if (broken) check(!settings.hasKey(section, key));
        (void)settings.getText(section, key, "");
        (void)settings.getInteger(section, key, 7, 0, 100);
        (void)settings.getNumber(section, key, 0.5, 0, 1);
        (void)settings.getFlag(section, key, true);
    }
    settings.reset();
    ::unlink(file.c_str());
    return 0;
}
