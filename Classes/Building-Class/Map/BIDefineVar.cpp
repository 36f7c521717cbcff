/*
 * Measures load steps in processor time, each lap running from one shared mark to the next call.
 */
#include "Building-Class/Map/BIDefineVar.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace building::DefineVar {

int64_t g_logTime = engine::Clock::processorMicros();

void logLap(const std::string& label) {
    const int64_t now = engine::Clock::processorMicros();
    const auto elapsedMs = static_cast<unsigned long>((now - g_logTime) / 1000);
    engine::Log::format(engine::LogLevel::Info, "building", "[加载时间] %s 耗时: %lu 毫秒", label.c_str(), elapsedMs);
    // Read again after logging, so the cost of the log line stays out of the next lap.
    g_logTime = engine::Clock::processorMicros();
}

}  // namespace building::DefineVar
