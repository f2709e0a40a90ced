#pragma once
// Text for a Windows console, which takes and gives UTF-16. The tool writes
// UTF-8, and a stream is written in pieces: a character split between two
// pieces is held until its last byte arrives. Console input comes back as
// UTF-16 read by read: a surrogate pair split between two reads is joined,
// and a line that begins with Ctrl+Z (U+001A) ends the input, as the
// console's own programs take it.
#include <string>
#include <string_view>

class ConsoleOutputText {
public:
    // The UTF-16 form of every character completed so far.
    std::u16string convert(std::string_view bytes);
    // What is still held, as an unfinished character reads: U+FFFD for each byte.
    std::u16string finish();

private:
    std::string held;
};

class ConsoleInputText {
public:
    // The UTF-8 form of one read; nothing once the input has ended.
    std::string convert(std::u16string_view units);
    // A high surrogate still held at the end of the input: U+FFFD.
    std::string finish();
    bool ended() const { return inputEnded; }

private:
    std::u16string held; // a high surrogate whose partner has not been read yet
    bool atLineStart = true;
    bool inputEnded = false;
};
