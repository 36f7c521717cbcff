/*
 * Provides the house-side hooks that common::SpineNode calls on QCoreSpine, each forwarding to a
 * house service, and holds the template's explicit instantiation.
 */
#include "Building-Class/Common/Utils/BIQCoreSpine.h"

#include "Building-Class/Common/Utils/BICtlAudioMgr.h"
#include "Building-Class/Common/Utils/BIZelUtil.h"
#include "Building-Class/Map/BIModuleBus.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Common/Widgets/SpineNodeImpl.h"

// The header's extern declaration suppresses implicit instantiation elsewhere, so the template's
// non-inline bodies are emitted here.
template class common::SpineNode<building::QCoreSpine>;

namespace building {

int32_t QCoreSpine::pickRandomIndex(const std::vector<int32_t>& weights) {
    return ZelUtil::randomIndexByRatio(weights);
}

void QCoreSpine::playEventSound(const std::string& audioPath) { CtlAudioMgr::getInstance()->playEffect(audioPath); }

void QCoreSpine::reportParentChange(const char* phase) {
    ModuleBusMgr::getInstance()->getModuleBus()->reportLog(std::string("QCoreSpine changeToOtherParent ") + phase +
                                                           getName());
}

}  // namespace building
