#pragma once
// A shader program. Headless nothing is compiled: a program keeps its two source texts (and the
// files they came from) so that tests can check which program a node draws with.
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/GL.h"

namespace engine {

class GLProgram : public Ref {
public:
    // Keys of the built-in programs in the program cache.
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR;
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    static const char* const SHADER_NAME_POSITION_TEXTURE;
    static const char* const SHADER_NAME_POSITION_COLOR;
    static const char* const SHADER_NAME_POSITION_COLOR_NO_MVP;

    GLProgram();

    // Null when a source is missing (null).
    static GLProgram* createWithByteArrays(const char* vertexSource, const char* fragmentSource);
    // Reads both files through the file utilities; null (with a log line) when one is missing.
    static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);

    bool initWithByteArrays(const char* vertexSource, const char* fragmentSource);
    bool initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);

    const std::string& getVertexSource() const { return vertexSource_; }
    const std::string& getFragmentSource() const { return fragmentSource_; }
    // The files a program was read from; empty for one built from texts.
    const std::string& getVertexFile() const { return vertexFile_; }
    const std::string& getFragmentFile() const { return fragmentFile_; }

    // Stand-ins for the GPU steps: they only count.
    bool link();
    void updateUniforms() {}
    void use() { ++useCount_; }
    int getUseCount() const { return useCount_; }
    bool isLinked() const { return linked_; }

    // A name unique to this program, like a GPU program handle.
    GLuint getProgram() const { return name_; }

private:
    std::string vertexSource_;
    std::string fragmentSource_;
    std::string vertexFile_;
    std::string fragmentFile_;
    GLuint name_;
    bool linked_ = false;
    int useCount_ = 0;
};

}  // namespace engine
