#pragma once
// Base of the commands nodes hand to the renderer while they are visited. Commands are drawn in
// order of their global z; equal global z keeps the order of submission.
namespace engine {

class Node;

class RenderCommand {
public:
    enum class Type { QUAD_COMMAND, CUSTOM_COMMAND };

    virtual ~RenderCommand() = default;

    Type getType() const { return type_; }
    float getGlobalOrder() const { return globalOrder_; }
    // The node that submitted the command, for the renderer's record; may be null.
    const Node* getSource() const { return source_; }
    void setSource(const Node* node) { source_ = node; }

protected:
    explicit RenderCommand(Type type) : type_(type) {}
    void setGlobalOrder(float order) { globalOrder_ = order; }

private:
    Type type_;
    float globalOrder_ = 0;
    const Node* source_ = nullptr;
};

}  // namespace engine
