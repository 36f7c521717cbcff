/*
 * Sets the shared sweep to widen along y with a column on either side; the base keeps a reference
 * to kColumns, so it lives at file scope.
 */
#include "Match3-Class/Efx/EfxCandyBigCrossVer.h"

namespace {

const EfxCandyBigCross::Axis kColumns{{0, 1}, {1, 0}, {-20, 0}, {20, 0}, CANDY_TYPE_VER, "efxCrush_L_Cross_Ver",
                                      SHAKE_TYPE_CANDY5_3, "efx_bigV_step_start", "efx_bigV_step_start1",
                                      "_efxBigV_play_particle"};

}  // namespace

EfxCandyBigCrossVer::EfxCandyBigCrossVer() : EfxCandyBigCross(kColumns) {}
