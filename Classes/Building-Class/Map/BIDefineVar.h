#pragma once
// The load-time lap log shared by the house map's loaders. Each lap logs the processor time
// spent since the previous lap anywhere in the house map's loading, then starts the next one.
#include <cstdint>
#include <string>

namespace building {

namespace DefineVar {

// Processor-time mark of the previous lap, in microseconds; set when the program starts.
extern int64_t g_logTime;

// Logs "[加载时间] <label> 耗时: <ms> 毫秒" and restarts the lap.
void logLap(const std::string& label);

}  // namespace DefineVar
}  // namespace building
