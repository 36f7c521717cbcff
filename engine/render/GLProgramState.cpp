#include "engine/render/GLProgramState.h"

#include <unordered_map>

#include "engine/render/GLProgramCache.h"

namespace engine {
namespace {

// One shared state per program, each holding a reference; released at exit like any cache.
struct SharedStates {
    std::unordered_map<GLProgram*, GLProgramState*> states;
    ~SharedStates() {
        for (auto& [program, state] : states) state->release();
    }
};

std::unordered_map<GLProgram*, GLProgramState*>& sharedStates() {
    static SharedStates shared;
    return shared.states;
}

uint64_t nextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

void releaseTexture(const GLProgramState::UniformValue& value) {
    if (const auto* texture = std::get_if<GLProgramState::TextureUniform>(&value); texture && texture->texture) {
        texture->texture->release();
    }
}

}  // namespace

GLProgramState* GLProgramState::create(GLProgram* program) {
    if (program == nullptr) return nullptr;
    auto* state = new GLProgramState();
    state->setGLProgram(program);
    state->autorelease();
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
    if (program == nullptr) return nullptr;
    auto& states = sharedStates();
    if (auto it = states.find(program); it != states.end()) return it->second;
    auto* state = new GLProgramState();
    state->setGLProgram(program);
    states.emplace(program, state);
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& programName) {
    return getOrCreateWithGLProgram(GLProgramCache::getInstance()->getGLProgram(programName));
}

void GLProgramState::clearSharedStates() {
    auto states = std::move(sharedStates());
    sharedStates().clear();
    for (auto& [program, state] : states) state->release();
}

GLProgramState::GLProgramState() : serial_(nextSerial()) {}

GLProgramState::~GLProgramState() {
    for (const auto& [name, value] : uniforms_) releaseTexture(value);
    if (program_ != nullptr) program_->release();
}

void GLProgramState::setGLProgram(GLProgram* program) {
    if (program == program_) return;
    if (program != nullptr) program->retain();
    if (program_ != nullptr) program_->release();
    program_ = program;
}

void GLProgramState::assign(UniformValue& stored, UniformValue value) {
    if (const auto* texture = std::get_if<TextureUniform>(&value); texture && texture->texture) {
        texture->texture->retain();
    }
    releaseTexture(stored);
    stored = std::move(value);
}

void GLProgramState::set(const std::string& name, UniformValue value) {
    assign(uniforms_[name], std::move(value));
    ++setCounts_[name];
}

void GLProgramState::fillAndSetUniformFloat(UniformSlot& slot, std::string_view name, float value) {
    if (slot.state_ != serial_) {
        // Neither map ever drops an entry, so their places stay valid as long as the state.
        const std::string key(name);
        slot.value_ = &uniforms_[key];
        slot.setCount_ = &setCounts_[key];
        slot.state_ = serial_;
    }
    if (auto* stored = std::get_if<float>(slot.value_)) {
        *stored = value;
    } else {
        assign(*slot.value_, value);
    }
    ++*slot.setCount_;
}

void GLProgramState::setUniformInt(const std::string& name, int value) { set(name, value); }
void GLProgramState::setUniformFloat(const std::string& name, float value) { set(name, value); }
void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value) { set(name, value); }
void GLProgramState::setUniformVec3(const std::string& name, const Vec3& value) { set(name, value); }
void GLProgramState::setUniformVec4(const std::string& name, const Vec4& value) { set(name, value); }

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    set(name, TextureUniform{texture, texture == nullptr ? 0u : texture->getName()});
}

void GLProgramState::setUniformTexture(const std::string& name, GLuint textureName) {
    set(name, TextureUniform{nullptr, textureName});
}

const GLProgramState::UniformValue* GLProgramState::getUniform(const std::string& name) const {
    const auto it = uniforms_.find(name);
    return it == uniforms_.end() ? nullptr : &it->second;
}

int GLProgramState::getUniformSetCount(const std::string& name) const {
    const auto it = setCounts_.find(name);
    return it == setCounts_.end() ? 0 : it->second;
}

void GLProgramState::apply(const AffineTransform& modelView) {
    (void)modelView;
    ++applyCount_;
    if (program_ != nullptr) program_->use();
}

GLProgramState* GLProgramState::clone() const {
    auto* copy = create(program_);
    if (copy == nullptr) return nullptr;
    for (const auto& [name, value] : uniforms_) copy->set(name, value);
    return copy;
}

}  // namespace engine
