/*
 * Keeps the uniform values a program is drawn with, either in a state of one's own from create or
 * in the one state shared per program. Uniforms sit in a vector sorted by name: setters go through
 * placeOf, which inserts a missing name, while getters use find, which never does. A texture value
 * holds a reference for as long as it is stored. Callers that set a float often can pass a slot
 * that remembers the position and skips the search.
 */
#include "engine/render/GLProgramState.h"

#include <algorithm>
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

// Serials start at 1 and are not reused, so a slot filled by a destroyed state cannot match a new
// one that happens to have the same address.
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

// The map keeps the reference from new, so the result is not autoreleased. Everyone asking for the
// same program gets the same object, and a uniform set by one is seen by all.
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
    // An unknown name gives a null program and so a null state.
    return getOrCreateWithGLProgram(GLProgramCache::getInstance()->getGLProgram(programName));
}

void GLProgramState::clearSharedStates() {
    // The map is emptied before anything is released, so no lookup can find a state that is being
    // destroyed. The clear() is needed because a moved-from map has no guaranteed content.
    auto states = std::move(sharedStates());
    sharedStates().clear();
    for (auto& [program, state] : states) state->release();
}

GLProgramState::GLProgramState() : serial_(nextSerial()) {}

GLProgramState::~GLProgramState() {
    for (const Uniform& uniform : uniforms_) releaseTexture(uniform.value);
    if (program_ != nullptr) program_->release();
}

void GLProgramState::setGLProgram(GLProgram* program) {
    if (program == program_) return;
    if (program != nullptr) program->retain();
    if (program_ != nullptr) program_->release();
    program_ = program;
}

void GLProgramState::assign(UniformValue& stored, UniformValue value) {
    // The new texture is retained before the old one is released, so storing the same texture
    // again cannot destroy it in between.
    if (const auto* texture = std::get_if<TextureUniform>(&value); texture && texture->texture) {
        texture->texture->retain();
    }
    releaseTexture(stored);
    stored = std::move(value);
}

// Returns the index of the name, inserting a zero value at its sorted place if it is absent. With
// "a" and "c" stored, "b" goes in at 1 and "c" moves to 2.
size_t GLProgramState::placeOf(std::string_view name) {
    auto place = std::lower_bound(uniforms_.begin(), uniforms_.end(), name,
                                  [](const Uniform& uniform, std::string_view key) { return uniform.name < key; });
    if (place != uniforms_.end() && place->name == name) return static_cast<size_t>(place - uniforms_.begin());
    const auto index = static_cast<size_t>(place - uniforms_.begin());
    if (uniforms_.empty()) uniforms_.reserve(8);
    uniforms_.insert(uniforms_.begin() + static_cast<std::ptrdiff_t>(index), Uniform{std::string(name), 0, 0});
    // An insertion can shift later uniforms, so the new layout number makes every slot filled
    // earlier search again.
    ++layout_;
    return index;
}

const GLProgramState::Uniform* GLProgramState::find(std::string_view name) const {
    auto place = std::lower_bound(uniforms_.begin(), uniforms_.end(), name,
                                  [](const Uniform& uniform, std::string_view key) { return uniform.name < key; });
    return place != uniforms_.end() && place->name == name ? &*place : nullptr;
}

void GLProgramState::set(std::string_view name, UniformValue value) {
    Uniform& uniform = uniforms_[placeOf(name)];
    assign(uniform.value, std::move(value));
    ++uniform.setCount;
}

void GLProgramState::fillAndSetUniformFloat(UniformSlot& slot, std::string_view name, float value) {
    // The remembered index counts only for this very state and while no name has been added since;
    // otherwise it is looked up anew.
    if (slot.state_ != serial_ || slot.layout_ != layout_) {
        slot.index_ = placeOf(name);
        slot.state_ = serial_;
        slot.layout_ = layout_;
    }
    Uniform& uniform = uniforms_[slot.index_];
    // A stored float owns nothing and can be overwritten in place. Any other kind goes through
    // assign, which releases a texture it may hold.
    if (auto* stored = std::get_if<float>(&uniform.value)) {
        *stored = value;
    } else {
        assign(uniform.value, value);
    }
    ++uniform.setCount;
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

// The pointer leads into the vector, so it must not be kept across a call that sets a new name.
const GLProgramState::UniformValue* GLProgramState::getUniform(const std::string& name) const {
    const Uniform* uniform = find(name);
    return uniform == nullptr ? nullptr : &uniform->value;
}

std::map<std::string, GLProgramState::UniformValue> GLProgramState::getUniforms() const {
    std::map<std::string, UniformValue> values;
    // The uniforms are already in name order, so each one belongs at the end of the map and the
    // hint spares a search.
    for (const Uniform& uniform : uniforms_) values.emplace_hint(values.end(), uniform.name, uniform.value);
    return values;
}

int GLProgramState::getUniformSetCount(const std::string& name) const {
    const Uniform* uniform = find(name);
    return uniform == nullptr ? 0 : uniform->setCount;
}

void GLProgramState::apply(const AffineTransform& modelView) {
    (void)modelView;
    ++applyCount_;
    if (program_ != nullptr) program_->use();
}

GLProgramState* GLProgramState::clone() const {
    auto* copy = create(program_);
    if (copy == nullptr) return nullptr;
    // Going through set gives the copy its own texture references. Its set counts start afresh, at
    // 1 for each copied uniform, and a state without a program cannot be cloned.
    for (const Uniform& uniform : uniforms_) copy->set(uniform.name, uniform.value);
    return copy;
}

}  // namespace engine
