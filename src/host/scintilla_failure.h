#pragma once
// The exception that ends a command when the editor reports an error status
// (1 to 999) for a direct call. It is thrown by value and carries the status.
#include <cstddef>
#include <cstdint>
#include <exception>

namespace Scintilla {

class Failure : public std::exception {
public:
    explicit Failure(std::int32_t status) noexcept;
    Failure(const Failure&) noexcept = default;
    Failure& operator=(const Failure&) noexcept = default;
    ~Failure() override;

    // "Scintilla error; status code " and this object's own status in decimal
    // ("unknown" when it needs more than 7 characters); valid as long as the object.
    const char* what() const noexcept override;

    std::int32_t status() const noexcept { return code; }

private:
    static constexpr char fixedText[] = "Scintilla error; status code ";
    static constexpr std::size_t fixedLength = sizeof fixedText - 1;
    static constexpr std::size_t digitsRoom = 7;

    std::int32_t code;
    char text[fixedLength + digitsRoom + 1];
};

} // namespace Scintilla
