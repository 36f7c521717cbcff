/*
 * Runs the shared sweep vertically, one row per step.
 */
#include "Match3-Class/Efx/EfxCandyV.h"

namespace {

// The base keeps only a reference, so this must outlive the effects.
const EfxCandySweep::Axis kColumn{
    {0, 1}, {-1, 0}, {-20, 0}, {1, 0}, {20, 0}, "Candy_Die_3_", SHAKE_TYPE_CANDY3,
    "SCHEDULE_KEY_EfX_CANDY_V", "efxV_inCopy_start", "_efxV_out", "_efxV_play_particle", "EfxCandyV_addEfx"};

}  // namespace

EfxCandyV::EfxCandyV() : EfxCandySweep(kColumn) {}
