#include "engine/skeleton/SkeletonPlayhead.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Item {
    double time;
    long loop;   // the loop the happening belongs to
    int order;   // events of a loop before its end
    SkeletonPlayhead::Happening happening;
};

class Window {
public:
    Window(double previous, double current, bool firstStep)
        : previous_(previous), current_(current), forward_(current >= previous), first_(firstStep) {}

    bool forward() const { return forward_; }
    double low() const { return std::min(previous_, current_); }
    double high() const { return std::max(previous_, current_); }

    bool contains(double t) const {
        if (forward_) return (first_ ? t >= previous_ : t > previous_) && t <= current_;
        return (first_ ? t <= previous_ : t < previous_) && t >= current_;
    }

private:
    double previous_, current_;
    bool forward_, first_;
};

// Loop numbers m with low <= offset + m * duration <= high, capped to the last kMaxLoopsPerStep
// in the direction of play.
void loopRange(const Window& window, double offset, double duration, long& first, long& last) {
    first = static_cast<long>(std::ceil((window.low() - offset) / duration));
    last = static_cast<long>(std::floor((window.high() - offset) / duration));
    if (last - first > SkeletonPlayhead::kMaxLoopsPerStep) {
        if (window.forward())
            first = last - SkeletonPlayhead::kMaxLoopsPerStep;
        else
            last = first + SkeletonPlayhead::kMaxLoopsPerStep;
    }
}

// Most steps move forwards and pass nothing: true when no happening falls in the window of such a
// step (the same sums and comparisons as below). A looping animation can then only have one in
// the loop the step starts in: a later loop starts past the step's end and an earlier one is not
// played.
bool passesNothingForwards(double previous, double current, double duration, bool loop,
                           std::span<const float> eventTimes) {
    const auto inWindow = [&](double t) { return t > previous && t <= current; };
    if (!loop) {
        if (inWindow(duration)) return false;
        for (const float time : eventTimes)
            if (inWindow(time)) return false;
        return true;
    }
    const long first = static_cast<long>(std::floor(previous / duration));
    if (!(current < static_cast<double>(first + 1) * duration)) return false;
    for (const float time : eventTimes) {
        const double t = time + static_cast<double>(first) * duration;
        if (time < 0 || inWindow(t)) return false;
    }
    return true;
}

}  // namespace

std::vector<SkeletonPlayhead::Happening> SkeletonPlayhead::advance(float previous, float current, float duration,
                                                                   bool loop, std::span<const float> eventTimes,
                                                                   bool firstStep) {
    std::vector<Happening> out;
    if (previous == current && !firstStep) return out;

    // A zero-length animation ends at every step it loops and on the first one otherwise.
    if (duration <= 0) {
        if (!loop && !firstStep) return out;
        for (size_t i = 0; i < eventTimes.size(); ++i) out.push_back({Happening::Event, i});
        out.push_back({Happening::Complete, 0});
        return out;
    }

    if (!firstStep && current > previous && passesNothingForwards(previous, current, duration, loop, eventTimes))
        return out;

    Window window(previous, current, firstStep);
    std::vector<Item> items;
    const double d = duration;
    // The loop the play starts in: [m d, (m + 1) d) forwards, (m d, (m + 1) d] backwards. Loops
    // behind it are not played, even where they touch the starting time.
    const long startLoop = window.forward() ? static_cast<long>(std::floor(previous / d))
                                            : static_cast<long>(std::ceil(previous / d)) - 1;
    auto played = [&](long m) { return window.forward() ? m >= startLoop : m <= startLoop; };

    for (size_t i = 0; i < eventTimes.size(); ++i) {
        const double e = eventTimes[i];
        if (!loop) {
            if (window.contains(e)) items.push_back({e, 0, 0, {Happening::Event, i}});
            continue;
        }
        long first = 0, last = -1;
        loopRange(window, e, d, first, last);
        for (long m = first; m <= last; ++m) {
            double t = e + static_cast<double>(m) * d;
            if (played(m) && window.contains(t)) items.push_back({t, m, 0, {Happening::Event, i}});
        }
    }

    if (!loop) {
        double end = window.forward() ? d : 0.0;
        if (window.contains(end)) items.push_back({end, 0, 1, {Happening::Complete, 0}});
    } else {
        long first = 0, last = -1;
        loopRange(window, 0.0, d, first, last);
        for (long m = first; m <= last; ++m) {
            // Forwards a loop ends at its top (m d ends loop m - 1), backwards at its bottom.
            long ending = window.forward() ? m - 1 : m;
            double t = static_cast<double>(m) * d;
            if (played(ending) && window.contains(t)) items.push_back({t, ending, 1, {Happening::Complete, 0}});
        }
    }

    const bool forward = window.forward();
    std::stable_sort(items.begin(), items.end(), [forward](const Item& a, const Item& b) {
        if (a.time != b.time) return forward ? a.time < b.time : a.time > b.time;
        if (a.loop != b.loop) return forward ? a.loop < b.loop : a.loop > b.loop;
        return a.order < b.order;
    });
    out.reserve(items.size());
    for (const Item& item : items) out.push_back(item.happening);
    return out;
}

}  // namespace engine
