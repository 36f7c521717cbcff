#pragma once
// A program with the values of its uniforms. Headless nothing reaches a GPU: every set is kept
// (the latest value per name, and the number of sets) so tests can read what a node would draw
// with. Texture uniforms retain their texture.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/base/AffineTransform.h"
#include "engine/render/GLProgram.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class GLProgramState : public Ref {
public:
    // A texture uniform: the texture (retained by the state) or a bare texture name.
    struct TextureUniform {
        Texture2D* texture = nullptr;
        GLuint name = 0;
        bool operator==(const TextureUniform& o) const { return texture == o.texture && name == o.name; }
    };
    using UniformValue = std::variant<int, float, Vec2, Vec3, Vec4, TextureUniform>;
    // Where one uniform's value and set count live in one state. A caller that sets a uniform
    // every frame keeps one, so the name is looked up once; an empty slot, or one of another
    // state, is filled by the next set through it.
    class UniformSlot {
    private:
        friend class GLProgramState;
        uint64_t state_ = 0;  // the serial of the state it belongs to; 0 for none
        uint32_t layout_ = 0;  // the state's layout when it was filled
        size_t index_ = 0;
    };

    // Null without a program.
    static GLProgramState* create(GLProgram* program);
    // The state shared by every user of the program (one per program).
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    // The shared state of a program in the program cache; null when the cache has no such key.
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& programName);
    // Forgets the shared states (tests).
    static void clearSharedStates();

    ~GLProgramState() override;

    GLProgram* getGLProgram() const { return program_; }
    void setGLProgram(GLProgram* program);

    void setUniformInt(const std::string& name, int value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, const Vec3& value);
    void setUniformVec4(const std::string& name, const Vec4& value);
    void setUniformTexture(const std::string& name, Texture2D* texture);
    void setUniformTexture(const std::string& name, GLuint textureName);
    // The same as by name, the name looked up only when the slot is not this state's. A float
    // set again through its own slot is a store and a count.
    void setUniformFloat(UniformSlot& slot, std::string_view name, float value) {
        if (slot.state_ == serial_ && slot.layout_ == layout_) {
            Uniform& uniform = uniforms_[slot.index_];
            if (auto* stored = std::get_if<float>(&uniform.value)) {
                *stored = value;
                ++uniform.setCount;
                return;
            }
        }
        fillAndSetUniformFloat(slot, name, value);
    }

    // The latest value under the name, or null.
    const UniformValue* getUniform(const std::string& name) const;
    // The latest values by name, copied.
    std::map<std::string, UniformValue> getUniforms() const;
    // How many sets the name has had.
    int getUniformSetCount(const std::string& name) const;

    // Stand-ins for binding the program and its uniforms before a draw: they only count.
    void apply(const AffineTransform& modelView);
    int getApplyCount() const { return applyCount_; }

    // A separate state with the same program and values.
    GLProgramState* clone() const;

private:
    // A uniform's latest value and how many sets it has had.
    struct Uniform {
        std::string name;
        UniformValue value;
        int setCount = 0;
    };

    GLProgramState();
    void set(std::string_view name, UniformValue value);
    static void assign(UniformValue& stored, UniformValue value);
    void fillAndSetUniformFloat(UniformSlot& slot, std::string_view name, float value);
    // The place of the name's uniform, added (int 0, no sets) in name order when it has none.
    size_t placeOf(std::string_view name);
    const Uniform* find(std::string_view name) const;

    const uint64_t serial_;

    GLProgram* program_ = nullptr;
    // In name order. A state holds a handful, set again and again: one block, no tree.
    std::vector<Uniform> uniforms_;
    uint32_t layout_ = 0;  // moves when a uniform is added, which moves the places after it
    int applyCount_ = 0;
};

}  // namespace engine
