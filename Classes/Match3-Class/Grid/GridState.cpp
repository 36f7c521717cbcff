#include "Match3-Class/Grid/GridState.h"

namespace {

constexpr uint32_t kStateMasks[] = {
    0x404,  // 0 empty
    0x63B,  // 1 at rest
    0x001,  // 2 lent
    0x0E1,  // 3 falling in
    0x023,  // 4 passing through
    0x33B,  // 5 bouncing
    0x005,  // 6 waiting
    0x001,  // 7 busy
    0x001,  // 8 swap running
    0x031,  // 9 swap done
    0x211,  // 10 spared by its match
    0x011,  // 11 fake hit
    0x401,  // 12 horse
};

}  // namespace

uint32_t gridStateMask(int32_t state, uint32_t currentMask) {
    if (state < 0 || state >= static_cast<int32_t>(sizeof kStateMasks / sizeof kStateMasks[0])) return currentMask;
    return kStateMasks[state];
}
