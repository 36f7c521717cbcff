#include "Match3-Class/Efx/EfxCandyH.h"

namespace {

// Row 0 is the top row and board points grow upwards: the piece above moves up, the one below down.
const EfxCandySweep::Axis kRow{
    {1, 0}, {0, -1}, {0, 20}, {0, 1}, {0, -20}, "Candy_Die_2_", SHAKE_TYPE_CANDY2,
    "SCHEDULE_KEY_EfX_CANDY_H", "efxH_inCopy_start", "_efxH_out", "_efxH_play_particle", "EfxCandyH_addEfx"};

}  // namespace

EfxCandyH::EfxCandyH() : EfxCandySweep(kRow) {}
