/*
 * Builds program objects from shader texts or files and gives each a number of its own. Both
 * create functions follow the same path: init stores the sources, link marks the program ready,
 * and autorelease hands it over. Code that calls an init function directly has to call link
 * itself.
 */
#include "engine/render/GLProgram.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {
namespace {
// Counting starts at 1, so a first program is never confused with the 0 that stands for no program
// in a draw record.
GLuint nextProgramName = 1;
}

const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE = "ShaderPositionTexture";
const char* const GLProgram::SHADER_NAME_POSITION_COLOR = "ShaderPositionColor";
const char* const GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP = "ShaderPositionColor_noMVP";

GLProgram::GLProgram() : name_(nextProgramName++) {}

GLProgram* GLProgram::createWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    auto* program = new GLProgram();
    if (!program->initWithByteArrays(vertexSource, fragmentSource)) {
        // The object is not yet autoreleased, so this drops the sole reference, the one from new.
        program->release();
        return nullptr;
    }
    program->link();
    program->autorelease();
    return program;
}

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    auto* program = new GLProgram();
    if (!program->initWithFilenames(vertexFile, fragmentFile)) {
        program->release();
        return nullptr;
    }
    program->link();
    program->autorelease();
    return program;
}

bool GLProgram::initWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    if (vertexSource == nullptr || fragmentSource == nullptr) {
        Log::write(LogLevel::Error, "GLProgram", "a shader source is missing");
        return false;
    }
    // The texts are copied, so the caller's buffers need not outlive the call.
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    return true;
}

bool GLProgram::initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    auto& files = FileUtils::getInstance();
    // Both files are looked up before any member is written, so a missing one leaves the program
    // as it was.
    for (const auto* file : {&vertexFile, &fragmentFile}) {
        if (files.fullPathForFilename(*file).empty()) {
            Log::format(LogLevel::Error, "GLProgram", "shader file not found: %s", file->c_str());
            return false;
        }
    }
    vertexFile_ = vertexFile;
    fragmentFile_ = fragmentFile;
    const std::string vertexSource = files.getStringFromFile(vertexFile);
    const std::string fragmentSource = files.getStringFromFile(fragmentFile);
    // c_str() is never null, so an empty file passes the source check and yields an empty source.
    return initWithByteArrays(vertexSource.c_str(), fragmentSource.c_str());
}

bool GLProgram::link() {
    linked_ = true;
    return true;
}

}  // namespace engine
