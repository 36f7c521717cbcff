#pragma once
// The base of every match-three screen, popup and widget drawn from a layout file (the body is
// common::LayoutLayer). `_count` counts the live layers of this side.
#include <cstdint>
#include <functional>
#include <string>

#include "Common/Widgets/LayoutLayer.h"
#include "Match3-Class/Common/Utils/QCoreLayerDelegate.h"

class QCoreBtn;

class QCoreLayer : public common::LayoutLayer {
public:
    using ExitCallback = std::function<void(const std::string& layoutName, QCoreLayer* layer)>;

    static uint32_t _count;

    // Autoreleased; null when the layer cannot be set up.
    static QCoreLayer* create();
    // A layer read from the layout file, with the managers of its files and its layout name;
    // null (logged) when the file cannot be had or its root is not a QCoreLayer.
    static QCoreLayer* Layer(const std::string& file);
    // The default loaders plus "QCoreLayer" and "QCoreBtn"; factories of subclasses start from it
    // and add their own class loaders (then call readLayer).
    static engine::NodeLoaderLibrary* createLoaderLibrary();

    ~QCoreLayer() override;

    // Called with (layout name, this layer) when the layer leaves the scene.
    void setCbOnExit(ExitCallback callback);
    // Members of these types; null when absent or of another type.
    QCoreLayer* getCoreLayer(const std::string& name) const;
    QCoreBtn* getCoreBtn(const std::string& name) const;

    using common::LayoutLayer::iPlayAnim;
    // Reports the play to the platform log, then plays.
    void iPlayAnim(const std::string& name) override;

protected:
    QCoreLayer();
    common::LayoutLayer* asLayerOfThisSide(engine::Node* node) const override;
};
