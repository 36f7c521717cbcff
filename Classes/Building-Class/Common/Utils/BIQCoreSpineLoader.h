#pragma once
// Lets layout files create building::QCoreSpine nodes (see common::SpineNodeLoader).
#include "Building-Class/Common/Utils/BIQCoreSpine.h"
#include "Common/Widgets/SpineNodeLoader.h"

namespace building {

class QCoreSpineLoader : public common::SpineNodeLoader<QCoreSpine> {
public:
    // Autoreleased.
    static QCoreSpineLoader* create();

protected:
    QCoreSpineLoader() = default;
};

}  // namespace building
