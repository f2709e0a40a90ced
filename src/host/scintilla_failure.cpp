#include "host/scintilla_failure.h"

#include <charconv>
#include <cstring>
#include <system_error>

namespace Scintilla {

Failure::Failure(std::int32_t status) noexcept : code(status)
{
    std::memcpy(text, fixedText, fixedLength);
    char* const digits = text + fixedLength;
    const std::to_chars_result written = std::to_chars(digits, digits + digitsRoom, status);
    char* end = written.ptr;
    if (written.ec != std::errc()) {
        static constexpr char unknown[] = "unknown";
        std::memcpy(digits, unknown, sizeof unknown - 1);
        end = digits + (sizeof unknown - 1);
    }
    *end = '\0';
}

Failure::~Failure() = default;

const char* Failure::what() const noexcept { return text; }

} // namespace Scintilla
