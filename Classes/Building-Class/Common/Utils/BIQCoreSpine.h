#pragma once
// The house skeletal-animation node (the body is common::SpineNode, with caches of its own):
// event sounds go through the house sound player, random playback draws with building::ZelUtil,
// and moves to another parent are reported through the module bus's log.
#include <cstdint>
#include <string>
#include <vector>

#include "Common/Widgets/SpineNode.h"

namespace building {

class QCoreSpine : public common::SpineNode<QCoreSpine> {
protected:
    QCoreSpine() = default;

private:
    friend class common::SpineNode<QCoreSpine>;

    static int32_t pickRandomIndex(const std::vector<int32_t>& weights);
    static void playEventSound(const std::string& audioPath);
    void reportParentChange(const char* phase);
};

}  // namespace building

extern template class common::SpineNode<building::QCoreSpine>;
