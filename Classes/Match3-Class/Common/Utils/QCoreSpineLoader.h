#pragma once
// Lets layout files create QCoreSpine nodes (see common::SpineNodeLoader for the properties).
#include "Common/Widgets/SpineNodeLoader.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"

class QCoreSpineLoader : public common::SpineNodeLoader<QCoreSpine> {
public:
    // Autoreleased.
    static QCoreSpineLoader* create();

protected:
    QCoreSpineLoader() = default;
};
