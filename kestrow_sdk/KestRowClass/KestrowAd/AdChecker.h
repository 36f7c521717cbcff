#pragma once
// One show condition of a placement page.
#include "engine/base/Ref.h"

namespace ad {

class AdChecker : public engine::Ref {
public:
    virtual bool check() = 0;
};

}  // namespace ad
