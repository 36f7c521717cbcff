#pragma once
// The base of the house map's screens drawn from layout files; the match-three layer's rules
// (common::LayoutLayer) without the play log line. `_count` counts the live layers of this side.
#include <cstdint>
#include <functional>
#include <string>

#include "Building-Class/Common/Utils/BIQCoreLayerDelegate.h"
#include "Common/Widgets/LayoutLayer.h"

namespace building {

class QCoreBtn;

class QCoreLayer : public common::LayoutLayer {
public:
    using ExitCallback = std::function<void(const std::string& layoutName, QCoreLayer* layer)>;

    static uint32_t _count;

    // Autoreleased; null when the layer cannot be set up.
    static QCoreLayer* create();
    // A layer read from the layout file, with the managers of its files and its layout name;
    // null (logged) when the file cannot be had or its root is not a building::QCoreLayer.
    static QCoreLayer* Layer(const std::string& file);
    // The default loaders plus "QCoreLayer" and "QCoreBtn"; factories of subclasses start from it
    // and add their own class loaders (then call readLayer).
    static engine::NodeLoaderLibrary* createLoaderLibrary();

    ~QCoreLayer() override;

    void setCbOnExit(ExitCallback callback);
    // The member bound under the name as T, or null; a member of another type writes an
    // assertion line naming the caller's source file, function and line.
    template <class T>
    T* boundMember(const char* name, const char* file, const char* function, int line) const {
        engine::Node* node = getByName(name);
        auto* typed = dynamic_cast<T*>(node);
        if (node != nullptr && typed == nullptr) logWrongMember(name, file, function, line);
        return typed;
    }
    QCoreLayer* getCoreLayer(const std::string& name) const;
    QCoreBtn* getCoreBtn(const std::string& name) const;

protected:
    QCoreLayer();
    static void logWrongMember(const char* name, const char* file, const char* function, int line);
    common::LayoutLayer* asLayerOfThisSide(engine::Node* node) const override;
};

}  // namespace building
