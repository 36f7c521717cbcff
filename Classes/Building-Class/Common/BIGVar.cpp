/*
 * Defines the shared map state; both pointers are null at program start.
 */
#include "Building-Class/Common/BIGVar.h"

namespace building::GVar {

LyMap* _lyMap = nullptr;
bool _lyMapDebugOpen = false;
LyMapDebug* _lyMapDebug = nullptr;

}  // namespace building::GVar
