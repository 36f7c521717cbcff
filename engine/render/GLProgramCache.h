#pragma once
// Programs by key. The built-in programs are present from the start (and again after reset);
// the game adds its own under keys such as "laser" and "shockwave".
#include <string>
#include <unordered_map>

#include "engine/render/GLProgram.h"

namespace engine {

class GLProgramCache {
public:
    static GLProgramCache* getInstance();

    // Retains the program; a program already under the key is released and replaced.
    void addGLProgram(GLProgram* program, const std::string& key);
    // Null when nothing is kept under the key.
    GLProgram* getGLProgram(const std::string& key) const;
    void removeGLProgram(const std::string& key);
    size_t size() const { return programs_.size(); }

    // Drops every program and the shared program states, then adds the built-in programs again
    // (tests).
    void reset();

    GLProgramCache(const GLProgramCache&) = delete;
    GLProgramCache& operator=(const GLProgramCache&) = delete;

private:
    GLProgramCache();
    ~GLProgramCache();
    void clear();
    void loadDefaultGLPrograms();

    std::unordered_map<std::string, GLProgram*> programs_;  // looked up by name for every drawable made
};

}  // namespace engine
