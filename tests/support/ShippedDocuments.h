// The JSON documents shipped with the game (layouts, skeletons, atlases and the rest), each with
// its text, for tests that hold a reader to every real document.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct ShippedDocument {
    std::filesystem::path path;
    std::string text;
};

inline std::vector<ShippedDocument> shippedJsonDocuments() {
    const std::filesystem::path assets = std::filesystem::path(MARLOWEN_SOURCE_DIR) / "assets";
    std::vector<ShippedDocument> documents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".json" && extension != ".ccbi" && extension != ".skel" && extension != ".atlas") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        documents.push_back({entry.path(), std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
    }
    return documents;
}
