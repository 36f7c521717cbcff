#pragma once
// Layout layers that survive a missing content file.
#include <string>

class QCoreLayer;

// The layer read from the layout file; when the file cannot be read (the reader logs it), an
// empty layer of that name whose timelines all last 0 s and complete on the next frame, as the
// platform promises for a missing file. Null only when no layer can be made at all.
QCoreLayer* layoutLayerOrEmpty(const std::string& file);
