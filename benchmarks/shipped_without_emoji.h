#pragma once
// The shipped default file as it was before its emoji, for the benchmarks
// that measure what the emoji cost: the same text without the definitions
// of the section the emoji generator writes between its two marker lines
// (the section's comments stay).
#include <fstream>
#include <string>

inline void writeShippedFileWithoutEmoji(const std::string& shippedPath, const std::string& outputPath)
{
    std::ifstream in(shippedPath, std::ios::binary);
    std::ofstream out(outputPath, std::ios::binary);
    bool inEmojiSection = false;
    for (std::string line; std::getline(in, line);) {
        const std::size_t text = line.find_first_not_of(' ');
        const std::string trimmed = text == std::string::npos ? std::string() : line.substr(text);
        if (trimmed.rfind("// ---- emoji:", 0) == 0) inEmojiSection = true;
        if (trimmed == "// ---- end of emoji") inEmojiSection = false;
        if (!inEmojiSection || trimmed.empty() || trimmed.rfind("//", 0) == 0) out << line << '\n';
    }
}
