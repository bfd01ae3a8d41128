// The file layer on Windows: wide-character names, binary handles, FlushFileBuffers and a
// rename that replaces the target in one step.
#ifdef _WIN32

#include <windows.h>

#include <algorithm>
#include <string>

#include "project/file_access.h"

namespace vertan {

namespace fs = std::filesystem;

namespace {

std::string SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD n = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string utf8;
    if (n > 0) {
        const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), nullptr, 0,
                                               nullptr, nullptr);
        utf8.resize(static_cast<size_t>(size));
        ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), utf8.data(), size, nullptr,
                              nullptr);
    }
    ::LocalFree(text);
    while (!utf8.empty() &&
           (utf8.back() == '\n' || utf8.back() == '\r' || utf8.back() == ' ' || utf8.back() == '.'))
        utf8.pop_back();
    return utf8;
}

std::string Reason(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
            return FileProblemText(FileProblem::Missing);
        case ERROR_ACCESS_DENIED:
            return FileProblemText(FileProblem::AccessDenied);
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return FileProblemText(FileProblem::InUse);
        case ERROR_DIRECTORY:
            return FileProblemText(FileProblem::NotAFolder);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return FileProblemText(FileProblem::DiskFull);
        case ERROR_WRITE_PROTECT:
            return FileProblemText(FileProblem::ReadOnlyDisk);
        case ERROR_FILE_TOO_LARGE:
            return FileProblemText(FileProblem::TooLargeForTheSystem);
        case ERROR_FILENAME_EXCED_RANGE:
            return FileProblemText(FileProblem::NameTooLong);
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
            return FileProblemText(FileProblem::BadName);
        case ERROR_CRC:
        case ERROR_IO_DEVICE:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
            return FileProblemText(FileProblem::InputOutput);
    }
    std::string text = "системная ошибка " + std::to_string(error);
    const std::string message = SystemMessage(error);
    return message.empty() ? text : text + " (" + message + ")";
}

// Closes the handle when the scope ends, whatever way it ends.
class Handle {
  public:
    explicit Handle(HANDLE h) : h_(h) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Close(); }
    HANDLE get() const { return h_; }
    bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
    void Reset(HANDLE h) {
        Close();
        h_ = h;
    }
    bool Close() {
        const bool ok = !valid() || ::CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

  private:
    HANDLE h_;
};

// A folder is told apart before opening (opening one fails with "access denied"); a device
// such as NUL or CON opens but is not a disk file, and is refused before it is read.
void CheckIsRegularFile(std::string_view action, const fs::path& path, HANDLE h) {
    if (::GetFileType(h) != FILE_TYPE_DISK) FailOnFile(action, path, FileProblem::NotARegularFile);
}

bool HasAttribute(const fs::path& path, DWORD attribute) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & attribute);
}

bool IsFolder(const fs::path& path) {
    return HasAttribute(path, FILE_ATTRIBUTE_DIRECTORY);
}

// A file beside the target that takes the new content and, once complete, replaces the
// target. Until then the target is untouched; if the save does not complete, the temporary
// file is removed.
class TemporaryFile {
  public:
    explicit TemporaryFile(const fs::path& target) : target_(target), h_(INVALID_HANDLE_VALUE) {
        Create();
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (committed_) return;
        h_.Close();
        ::DeleteFileW(path_.c_str());
    }

    void Write(std::string_view data) {
        while (!data.empty()) {
            const DWORD chunk = static_cast<DWORD>(std::min<size_t>(data.size(), 1 << 20));
            DWORD written = 0;
            if (!::WriteFile(h_.get(), data.data(), chunk, &written, nullptr))
                FailOnFile("сохранить", target_, Reason(::GetLastError()));
            // A write that makes no progress would repeat for ever; only a full disk does it.
            if (written == 0) FailOnFile("сохранить", target_, FileProblem::DiskFull);
            data.remove_prefix(written);
        }
    }

    // Flushes to disk, closes and moves over the target, replacing it in one step.
    void Commit() {
        if (!::FlushFileBuffers(h_.get()))
            FailOnFile("сохранить", target_, Reason(::GetLastError()));
        if (!h_.Close()) FailOnFile("сохранить", target_, Reason(::GetLastError()));
        if (!::MoveFileExW(path_.c_str(), target_.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            FailOnFile("сохранить", target_, Reason(::GetLastError()));
        committed_ = true;
    }

  private:
    fs::path Folder() const {
        return target_.has_parent_path() ? target_.parent_path() : fs::path(".");
    }

    void Create() {
        static unsigned serial = 0;
        DWORD error = ERROR_FILE_EXISTS;
        for (int attempt = 0; attempt < 100 && error == ERROR_FILE_EXISTS; ++attempt) {
            path_ = Folder() / (".vertan-" + std::to_string(::GetCurrentProcessId()) + "-" +
                                std::to_string(serial++) + ".tmp");
            h_.Reset(::CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
            if (h_.valid()) return;
            error = ::GetLastError();
        }
        committed_ = true;  // nothing was created, so there is nothing to remove
        FailOnFile("сохранить", target_,
                   error == ERROR_PATH_NOT_FOUND ? FileProblemText(FileProblem::MissingFolder)
                                                 : Reason(error));
    }

    fs::path target_;
    fs::path path_;
    Handle h_;
    bool committed_ = false;
};

}  // namespace

std::string ReadFileBytes(const fs::path& path, std::size_t limit) {
    if (IsFolder(path)) FailOnFile("открыть", path, FileProblem::IsFolder);
    Handle h(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.valid()) FailOnFile("открыть", path, Reason(::GetLastError()));
    CheckIsRegularFile("открыть", path, h.get());
    std::string data;
    char buffer[1 << 16];
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(h.get(), buffer, sizeof buffer, &n, nullptr))
            FailOnFile("прочитать", path, Reason(::GetLastError()));
        if (n == 0) return data;
        data.append(buffer, n);
        if (data.size() > limit) FailOnFile("открыть", path, FileProblem::TooLargeForTheProgram);
    }
}

void ReplaceFileContent(const fs::path& target, std::string_view bytes) {
    if (IsFolder(target)) FailOnFile("сохранить", target, FileProblem::IsFolder);
    // A file marked read-only is not replaced, as the rest of Windows treats it; the rename
    // alone would not always refuse.
    if (HasAttribute(target, FILE_ATTRIBUTE_READONLY))
        FailOnFile("сохранить", target, FileProblem::ReadOnlyFile);
    // A reserved device name (NUL, CON, COM1…) opens as a device, never as a disk file.
    Handle existing(::CreateFileW(target.c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (existing.valid()) CheckIsRegularFile("сохранить", target, existing.get());
    existing.Close();
    TemporaryFile file(target);
    file.Write(bytes);
    file.Commit();
}

}  // namespace vertan

#endif
