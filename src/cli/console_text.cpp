#include "cli/console_text.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include <cstdio>
#include <iostream>
#include <streambuf>
#endif

namespace vertan {

#ifndef _WIN32

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

void PrepareUtf8Streams() {}

#else

namespace {

std::string Utf8FromWide(const wchar_t* text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string utf8(static_cast<size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();  // the terminating zero
    return utf8;
}

// How many leading bytes of the text form whole UTF-8 characters: a character split between two
// writes waits for its remaining bytes.
size_t WholeCharacters(const std::string& text) {
    size_t end = text.size();
    size_t back = 0;
    while (back < 4 && back < end &&
           (static_cast<unsigned char>(text[end - 1 - back]) & 0xC0) == 0x80)
        ++back;
    if (back < end) {
        const unsigned char lead = static_cast<unsigned char>(text[end - 1 - back]);
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (length > back + 1) return end - 1 - back;
    }
    return end;
}

// Shows UTF-8 text in a console window whatever its code page, by writing it as UTF-16.
class ConsoleBuffer : public std::streambuf {
  public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) {}
    ~ConsoleBuffer() override { Flush(); }

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        pending_ += traits_type::to_char_type(c);
        if (c == '\n') Flush();
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        pending_.append(s, static_cast<size_t>(n));
        if (pending_.find('\n') != std::string::npos) Flush();
        return n;
    }
    int sync() override {
        Flush();
        return 0;
    }

  private:
    void Flush() {
        const size_t whole = WholeCharacters(pending_);
        if (whole == 0) return;
        const int size =
            ::MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(whole), nullptr, 0);
        std::wstring wide(static_cast<size_t>(size), L'\0');
        ::MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(whole), wide.data(),
                              size);
        DWORD written = 0;
        ::WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        pending_.erase(0, whole);
    }

    HANDLE console_;
    std::string pending_;
};

// A console gets the text converted; a file or a pipe gets the bytes as they are.
void PrepareStream(std::ostream& stream, FILE* file, DWORD handleId) {
    const HANDLE handle = ::GetStdHandle(handleId);
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && handle != nullptr && ::GetConsoleMode(handle, &mode)) {
        static ConsoleBuffer* buffers[2] = {};
        ConsoleBuffer*& buffer = buffers[handleId == STD_OUTPUT_HANDLE ? 0 : 1];
        buffer = new ConsoleBuffer(handle);  // lives as long as the stream it serves
        stream.rdbuf(buffer);
        return;
    }
    std::fflush(file);
    _setmode(_fileno(file), _O_BINARY);
}

}  // namespace

std::vector<std::string> Utf8Arguments(int, char**) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; wide && i < count; ++i) args.push_back(Utf8FromWide(wide[i]));
    ::LocalFree(wide);
    return args;
}

void PrepareUtf8Streams() {
    PrepareStream(std::cout, stdout, STD_OUTPUT_HANDLE);
    PrepareStream(std::cerr, stderr, STD_ERROR_HANDLE);
}

#endif

}  // namespace vertan
