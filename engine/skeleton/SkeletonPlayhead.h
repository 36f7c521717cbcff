#pragma once
// What happens while a track's time moves from one value to the next: which timed events it
// passes and which loop ends it reaches, in the order of play. Pure arithmetic, so the node's
// update only has to deliver the list.
//
// The track time runs forwards with a positive time scale and backwards with a negative one. A
// loop ends where the play reaches the end of the animation in its direction: a looping
// animation at every multiple of the duration it crosses, a non-looping one at the duration
// forwards and at 0 backwards. An event fires at its time in every loop the play passes through;
// loops behind the starting time are not played, even where they touch it. The window of one step is half open, (previous, current] in the direction of
// play, except on the first step after a start, which also includes the starting time.
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class SkeletonPlayhead {
public:
    struct Happening {
        enum Kind { Event, Complete } kind;
        size_t eventIndex;  // into the event times, for Event
    };

    // At most this many loops are walked in one step; a longer step is cut (a time scale that
    // large is a fault, not a show).
    static constexpr long kMaxLoopsPerStep = 1000;

    static std::vector<Happening> advance(float previous, float current, float duration, bool loop,
                                          std::span<const float> eventTimes, bool firstStep);
};

}  // namespace engine
