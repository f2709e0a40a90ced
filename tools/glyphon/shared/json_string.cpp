#include "shared/json_string.h"

#include "definitions/utf8.h"

#include "shared/text_utf8.h"

std::string jsonString(const std::u16string& text)
{
    static const char digits[] = "0123456789abcdef";
    const std::string utf8 = utf16ToUtf8(text);
    std::string out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (const char byte : utf8) {
        switch (byte) {
        case '"': out += "\\\""; continue;
        case '\\': out += "\\\\"; continue;
        case '\b': out += "\\b"; continue;
        case '\f': out += "\\f"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        default: break;
        }
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x20) {
            out += "\\u00";
            out += digits[value >> 4];
            out += digits[value & 0xF];
        } else {
            out += byte;
        }
    }
    out += '"';
    return out;
}

std::string jsonStringFromUtf8(const std::string& text)
{
    return jsonString(utf8ToUtf16(text));
}
