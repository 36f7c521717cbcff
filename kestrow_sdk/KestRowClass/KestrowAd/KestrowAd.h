#pragma once
// One placement of the in-house cross-promotion network, known by its placement id.
// Engine thread only.
#include <string>

#include "engine/base/Ref.h"

class KestrowAd : public engine::Ref {
public:
    KestrowAd() = default;
    explicit KestrowAd(const std::string& placementId) : placementId_(placementId) {}

    const std::string& getPlacementId() const { return placementId_; }

private:
    std::string placementId_;
};
