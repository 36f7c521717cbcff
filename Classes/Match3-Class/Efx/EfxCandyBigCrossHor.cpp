#include "Match3-Class/Efx/EfxCandyBigCrossHor.h"

namespace {

// Row 0 is the top row and board points grow upwards: the piece above the band moves up.
const EfxCandyBigCross::Axis kRows{{1, 0}, {0, 1}, {0, 20}, {0, -20}, CANDY_TYPE_HOR, "efxCrush_L_Cross_Hor",
                                   SHAKE_TYPE_CANDY5_2, "efx_bigH_step_start", "efx_bigH_step_start1",
                                   "_efxBigH_play_particle"};

}  // namespace

EfxCandyBigCrossHor::EfxCandyBigCrossHor() : EfxCandyBigCross(kRows) {}
