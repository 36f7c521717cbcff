#include "Match3-Class/UI/CellGoal.h"

void CellGoal::updateLbGoal(int32_t k) {
    if (k <= 0) {
        target_ -= k;
        return;
    }
    collected_ += k;
}
