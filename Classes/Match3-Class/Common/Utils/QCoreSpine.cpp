/*
 * Supplies the sound and random-choice hooks that common::SpineNode takes from QCoreSpine.
 */
#include "Match3-Class/Common/Utils/QCoreSpine.h"

#include "Common/Widgets/SpineNodeImpl.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"

// Pairs with the header's extern template, which stops including files from instantiating it
// themselves.
template class common::SpineNode<QCoreSpine>;

int32_t QCoreSpine::pickRandomIndex(const std::vector<int32_t>& weights) { return ZelUtil::randomIndexByRatio(weights); }

void QCoreSpine::playEventSound(const std::string& audioPath) {
    CtlAudioMgr::getInstance()->playEffect(audioPath, kEventSoundIntervalMs);
}
