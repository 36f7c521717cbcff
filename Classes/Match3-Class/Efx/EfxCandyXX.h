#pragma once
// Effect type 8: two X specials swapped together. The two pieces slide together, then three X
// flyers leave one after another, alternately from the two cells; each chooses its own target.
#include <cstdint>
#include <string>

#include "Match3-Class/Efx/EfxCandyDie.h"

class EfxCandyXX : public EfxCandyDie {
public:
    EfxCandyXX();
    ~EfxCandyXX() override;

    void start(const s_candy_mes& first, const s_candy_mes& second) override;

    int32_t getFlyersLaunched() const { return launched_; }
    // The launch timer's key on the level scene: one per effect, so two double X effects that
    // overlap do not share a timer.
    const std::string& getLaunchKey() const { return launchKey_; }

private:
    void addEfx(const s_candy_mes& first, const s_candy_mes& second);
    void launch(const s_candy_mes& first, const s_candy_mes& second);

    int32_t launched_ = 0;
    std::string launchKey_;
};
