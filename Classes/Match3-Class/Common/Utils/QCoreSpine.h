#pragma once
// The match-three skeletal-animation node (the body is common::SpineNode): event sounds go
// through the audio manager at most once per 100 ms per sound, and random playback draws with
// ZelUtil.
#include <cstdint>
#include <string>
#include <vector>

#include "Common/Widgets/SpineNode.h"

class QCoreSpine : public common::SpineNode<QCoreSpine> {
protected:
    QCoreSpine() = default;

private:
    friend class common::SpineNode<QCoreSpine>;

    static int32_t pickRandomIndex(const std::vector<int32_t>& weights);
    static void playEventSound(const std::string& audioPath);
    void reportParentChange(const char*) {}
};

extern template class common::SpineNode<QCoreSpine>;
