#pragma once
// The view the director draws into. Headless it draws nothing: it holds its name, the frame size
// in points and the GL context attributes asked for before it was made. The director holds the
// view it is given; until then the engine counts as not running.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;

    bool operator==(const GLContextAttrs&) const = default;
};

class GLView : public Ref {
public:
    // Autoreleased; the frame is the director's window size when the view is made.
    static GLView* create(const std::string& viewName);

    // The attributes every view made after this call asks for.
    static void setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs_ = attrs; }
    static GLContextAttrs getGLContextAttrs() { return contextAttrs_; }
    // Back to the defaults (tests).
    static void resetGLContextAttrs() { contextAttrs_ = GLContextAttrs(); }

    const std::string& getViewName() const { return viewName_; }
    // The attributes this view was made with.
    const GLContextAttrs& getContextAttrs() const { return madeWith_; }
    Size getFrameSize() const { return frameSize_; }
    // Also the director's window size while this view is the director's.
    void setFrameSize(float width, float height);

private:
    explicit GLView(std::string viewName);

    std::string viewName_;
    GLContextAttrs madeWith_;
    Size frameSize_;

    static GLContextAttrs contextAttrs_;
};

}  // namespace engine
