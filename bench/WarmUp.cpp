#include "WarmUp.h"

namespace bench {

void warmUpOnce(const std::string& benchmark, const std::function<void()>& warmUp) {
    static std::string lastWarmedUp;
    if (benchmark == lastWarmedUp) return;
    lastWarmedUp.clear();  // a warm-up cut short does not count
    warmUp();
    lastWarmedUp = benchmark;
}

}  // namespace bench
