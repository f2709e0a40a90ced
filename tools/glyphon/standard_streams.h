#pragma once
// The standard streams of the tool on Windows. A stream that is a console is
// written and read as UTF-16 through the console's wide-character calls, so
// every character shows whatever the console's code page; a redirected one
// (a file, a pipe, NUL) carries the UTF-8 bytes unchanged, in binary mode, as
// the Linux tool writes them.
#include <iosfwd>
#include <memory>

class StandardStreams {
public:
    StandardStreams();
    ~StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

    std::istream& in();
    std::ostream& out();
    std::ostream& err();

private:
    struct Consoles;
    std::unique_ptr<Consoles> consoles;
};
