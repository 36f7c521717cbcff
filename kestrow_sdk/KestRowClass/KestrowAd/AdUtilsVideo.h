#pragma once
// The rewarded-video manager: tells whether a placement page has a video ready. Until the
// mediation loads videos no page has one; markVideoReady is where a finished load reports it.
// Engine thread only.
#include <set>
#include <string>

#include "engine/base/Create.h"
#include "engine/base/Ref.h"

namespace ad {

class AdUtilsVideo : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(AdUtilsVideo)

    bool init() { return true; }
    // Whether the page has a video ready to show.
    bool hasVideo(const std::string& pageName) const;
    // A load for the page finished (true) or its video was used up or lost (false).
    void markVideoReady(const std::string& pageName, bool ready);

protected:
    AdUtilsVideo() = default;

private:
    std::set<std::string> readyPages_;
};

}  // namespace ad
