#pragma once
// Small, valid PNG pictures for tests: a real signature, IHDR, one zlib-compressed IDAT of blank
// rows and IEND, so any PNG reader accepts them. Sizes divisible by 3 make cut-up tests easy.
#include <string>
#include <vector>

namespace testing_support {

// Colour type 6 (RGBA) when alpha is set, else 2 (RGB).
std::vector<unsigned char> makePng(int width, int height, bool alpha = true);
// Writes the picture, creating parent directories. Returns false when the file cannot be written.
bool writePng(const std::string& path, int width, int height, bool alpha = true);

}  // namespace testing_support
