/*
 * Makes views from the shared context attributes and the director's current window size, and
 * passes later size changes back to the director.
 */
#include "engine/core/GLView.h"

#include <new>
#include <utility>

#include "engine/core/Director.h"

namespace engine {

GLContextAttrs GLView::contextAttrs_;

GLView::GLView(std::string viewName)
    : viewName_(std::move(viewName)),
      madeWith_(contextAttrs_),
      frameSize_(Director::getInstance()->getWindowSize()) {}

GLView* GLView::create(const std::string& viewName) {
    auto* view = new (std::nothrow) GLView(viewName);
    // With std::nothrow a failed allocation of the view gives null, which create() passes on to
    // its caller.
    if (view) view->autorelease();
    return view;
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    Director* director = Director::getInstance();
    if (director->getOpenGLView() == this) director->setWindowSize(frameSize_);
}

}  // namespace engine
