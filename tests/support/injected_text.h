#pragma once
// The text that injection calls type: the units of their Unicode key presses.
#include "engine/input_injection.h"

#include <string>
#include <vector>

inline std::u16string injectedText(const std::vector<InputRecord>& call)
{
    std::u16string text;
    for (const InputRecord& record : call) {
        if ((record.dwFlags & 0x6) == 0x4) text.push_back(static_cast<char16_t>(record.wScan)); // Unicode press
    }
    return text;
}

inline std::vector<std::u16string> injectedTexts(const std::vector<std::vector<InputRecord>>& calls)
{
    std::vector<std::u16string> texts;
    for (const auto& call : calls) texts.push_back(injectedText(call));
    return texts;
}
