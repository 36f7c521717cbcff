#pragma once
// The prompt that asks the player to rate the game, read from "lyRate": rate ("btnOk") asks the
// store's rating dialog, no ("btnNo") composes a feedback mail to the configured address; either
// answer records for good that the player has rated, and the prompt stays open. Close
// ("btnClose") and the back key run the close callback and remove the prompt.
#include <functional>
#include <string>

#include "Match3-Class/Common/Utils/QCoreLayer.h"

namespace engine {
class Label;
}

class LyRate : public QCoreLayer {
public:

    static LyRate* create();
    static LyRate* Layer();

    void onEnter() override;
    void onKeyBack() override;
    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    bool onAssignLayoutCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool isLayoutLoaded() const { return layoutLoaded_; }

    // Replaces an earlier callback.
    void registerCloseCallBack(std::function<void()> callback) { closeCallback_ = std::move(callback); }
    void closeLayer();

    void onRate(QCoreBtn* button, int32_t tag);
    void onFeedback(QCoreBtn* button, int32_t tag);

protected:
    LyRate() = default;

private:
    engine::Label* lbContent_ = nullptr;
    QCoreBtn* btnClose_ = nullptr;
    QCoreBtn* btnOk_ = nullptr;
    QCoreBtn* btnNo_ = nullptr;
    std::function<void()> closeCallback_;
    bool layoutLoaded_ = false;
};
