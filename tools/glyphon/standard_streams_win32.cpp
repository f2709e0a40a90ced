#include "standard_streams.h"

#include "definitions/utf8.h"
#include "shared/console_text.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <streambuf>
#include <string>

namespace {

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// UTF-8 in, UTF-16 to the console.
class ConsoleWriter : public std::streambuf {
public:
    explicit ConsoleWriter(HANDLE console) : console(console) { setp(buffer, buffer + sizeof buffer); }
    ~ConsoleWriter() override
    {
        drain();
        write(text.finish());
    }

protected:
    int_type overflow(int_type c) override
    {
        if (!drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain()
    {
        const std::u16string units = text.convert(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
        setp(buffer, buffer + sizeof buffer);
        return write(units);
    }

    bool write(const std::u16string& units)
    {
        // Older consoles refuse very long writes: pieces of a few thousand units.
        constexpr std::size_t piece = 4096;
        for (std::size_t done = 0; done < units.size();) {
            std::size_t count = std::min(piece, units.size() - done);
            const char16_t last = units[done + count - 1];
            if (count > 1 && done + count < units.size() && isHighSurrogate(last)) --count;
            DWORD written = 0;
            if (!WriteConsoleW(console, reinterpret_cast<const wchar_t*>(units.data() + done), static_cast<DWORD>(count),
                               &written, nullptr) || written == 0) {
                return false;
            }
            done += written;
        }
        return true;
    }

    HANDLE console;
    ConsoleOutputText text;
    char buffer[4096];
};

// UTF-16 from the console, UTF-8 out; a line that begins with Ctrl+Z ends it.
class ConsoleReader : public std::streambuf {
public:
    explicit ConsoleReader(HANDLE console) : console(console) {}

protected:
    int_type underflow() override
    {
        while (gptr() == egptr()) {
            if (input.ended()) return traits_type::eof();
            wchar_t units[1024];
            DWORD read = 0;
            // A failed read throws: the stream then reports a bad input, not its end.
            if (!ReadConsoleW(console, units, static_cast<DWORD>(std::size(units)), &read, nullptr)) {
                throw std::runtime_error("the console cannot be read");
            }
            if (read == 0) {
                text = input.finish();
                if (text.empty()) return traits_type::eof();
            } else {
                text = input.convert(std::u16string_view(reinterpret_cast<const char16_t*>(units), read));
            }
            setg(text.data(), text.data(), text.data() + text.size());
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    HANDLE console;
    ConsoleInputText input;
    std::string text;
};

} // namespace

struct StandardStreams::Consoles {
    std::unique_ptr<ConsoleReader> inBuffer;
    std::unique_ptr<ConsoleWriter> outBuffer, errBuffer;
    std::unique_ptr<std::istream> in;
    std::unique_ptr<std::ostream> out, err;
};

StandardStreams::StandardStreams() : consoles(std::make_unique<Consoles>())
{
    std::ios::sync_with_stdio(false);
    if (const HANDLE handle = GetStdHandle(STD_INPUT_HANDLE); isConsole(handle)) {
        consoles->inBuffer = std::make_unique<ConsoleReader>(handle);
        consoles->in = std::make_unique<std::istream>(consoles->inBuffer.get());
    } else {
        _setmode(_fileno(stdin), _O_BINARY);
    }
    const auto writer = [](DWORD which, std::FILE* file, std::unique_ptr<ConsoleWriter>& buffer,
                           std::unique_ptr<std::ostream>& stream) {
        if (const HANDLE handle = GetStdHandle(which); isConsole(handle)) {
            buffer = std::make_unique<ConsoleWriter>(handle);
            stream = std::make_unique<std::ostream>(buffer.get());
            // Written at once, so the two streams on one console keep their order.
            stream->setf(std::ios::unitbuf);
        } else {
            _setmode(_fileno(file), _O_BINARY);
        }
    };
    writer(STD_OUTPUT_HANDLE, stdout, consoles->outBuffer, consoles->out);
    writer(STD_ERROR_HANDLE, stderr, consoles->errBuffer, consoles->err);
}

StandardStreams::~StandardStreams()
{
    if (consoles->out) consoles->out->flush();
    if (consoles->err) consoles->err->flush();
}

std::istream& StandardStreams::in() { return consoles->in ? *consoles->in : std::cin; }
std::ostream& StandardStreams::out() { return consoles->out ? *consoles->out : std::cout; }
std::ostream& StandardStreams::err() { return consoles->err ? *consoles->err : std::cerr; }
