#pragma once
// A long-lived process keeps some state across level sessions on purpose: parses of asset files
// whose bytes have not changed, storage kept for reuse. The benchmarks that play sessions measure
// the state a player's process plays level after level in, so each plays one untimed session
// before its timed ones; what ran before it in this program then no longer shows in its figure.
#include <functional>
#include <string>

namespace bench {

// Runs the warm-up unless the last one run was the same benchmark's: once for all the runs of a
// benchmark (the library's estimates and repetitions follow one another), so that the difference
// of two runs with n and n + 1 repetitions is still one timed session.
void warmUpOnce(const std::string& benchmark, const std::function<void()>& warmUp);

}  // namespace bench
