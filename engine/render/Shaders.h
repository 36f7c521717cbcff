#pragma once
// Source texts of the built-in programs. Headless they are never compiled; they are kept so that
// a program built from them carries the same texts as one built on a device.
namespace engine::shaders {

extern const char* const positionTextureColorVert;
extern const char* const positionTextureColorNoMvpVert;
extern const char* const positionTextureColorFrag;
extern const char* const positionTextureVert;
extern const char* const positionTextureFrag;
extern const char* const positionColorVert;
extern const char* const positionColorNoMvpVert;
extern const char* const positionColorFrag;

}  // namespace engine::shaders
