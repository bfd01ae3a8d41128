#include "project/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>

#include "util/cp1251.h"
#include "util/errors.h"

namespace vertan {

namespace fs = std::filesystem;

namespace {

std::string Reason(int error) {
    switch (error) {
        case ENOENT:
            return "нет такого файла или папки";
        case EACCES:
        case EPERM:
            return "нет доступа";
        case EISDIR:
            return "это папка, а не файл";
        case ENOTDIR:
            return "часть пути не является папкой";
        case ENOSPC:
        case EDQUOT:
            return "на диске нет места";
        case EROFS:
            return "диск доступен только для чтения";
        case EFBIG:
            return "превышен допустимый размер файла";
        case ENAMETOOLONG:
            return "слишком длинное имя";
        case EIO:
            return "ошибка ввода-вывода";
    }
    return "системная ошибка " + std::to_string(error) + " (" +
           std::generic_category().message(error) + ")";
}

[[noreturn]] void Fail(std::string_view action, const fs::path& path, const std::string& why) {
    throw FileError("Не удалось " + std::string(action) + " файл «" + path.string() + "»: " + why);
}

// Closes the descriptor when the scope ends, whatever way it ends.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }
    int get() const { return fd_; }
    void Reset(int fd) {
        Close();
        fd_ = fd;
    }
    int Close() {
        const int rc = fd_ >= 0 ? ::close(fd_) : 0;
        fd_ = -1;
        return rc;
    }

  private:
    int fd_;
};

// Non-blocking open, so that a named pipe or a device chosen by mistake cannot hang the
// program; only regular files are read.
std::string ReadBytes(const fs::path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) Fail("открыть", path, Reason(errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) Fail("открыть", path, Reason(errno));
    if (S_ISDIR(st.st_mode)) Fail("открыть", path, Reason(EISDIR));
    if (!S_ISREG(st.st_mode)) Fail("открыть", path, "это не обычный файл");
    std::string data;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail("прочитать", path, Reason(errno));
        if (n == 0) return data;
        data.append(buffer, static_cast<size_t>(n));
        if (data.size() > kMaxTextFileSize)
            Fail("открыть", path, "файл больше 1 МиБ, это не файл программы");
    }
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(Cp1251ToUtf8(text.substr(start, end - start)));
        const bool crlf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        start = end + (crlf ? 2 : 1);
    }
    return lines;
}

std::string EncodeLines(const std::vector<std::string>& utf8Lines) {
    std::string data;
    for (const std::string& line : utf8Lines) data += Utf8ToCp1251(line) + "\r\n";
    return data;
}

// A file beside the target that takes the new content and, once complete, replaces the
// target by a rename. Until then the target is untouched; if the save does not complete,
// the temporary file is removed.
class TemporaryFile {
  public:
    explicit TemporaryFile(const fs::path& target) : target_(target), fd_(-1) { Create(); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (committed_) return;
        fd_.Close();
        ::unlink(path_.c_str());
    }

    void Write(std::string_view data) {
        while (!data.empty()) {
            const ssize_t n = ::write(fd_.get(), data.data(), data.size());
            if (n < 0 && errno == EINTR) continue;
            // A write that makes no progress would repeat for ever; only a full disk does it.
            if (n <= 0) Fail("сохранить", target_, Reason(n < 0 ? errno : ENOSPC));
            data.remove_prefix(static_cast<size_t>(n));
        }
    }

    // Flushes to disk, closes and renames over the target.
    void Commit() {
        KeepTargetMode();
        if (::fsync(fd_.get()) != 0) Fail("сохранить", target_, Reason(errno));
        if (fd_.Close() != 0) Fail("сохранить", target_, Reason(errno));
        if (::rename(path_.c_str(), target_.c_str()) != 0)
            Fail("сохранить", target_, Reason(errno));
        committed_ = true;
        SyncFolder();
    }

  private:
    fs::path Folder() const {
        return target_.has_parent_path() ? target_.parent_path() : fs::path(".");
    }

    void Create() {
        static unsigned serial = 0;
        int error = EEXIST;
        for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
            path_ = Folder() / (".vertan-" + std::to_string(::getpid()) + "-" +
                                std::to_string(serial++) + ".tmp");
            fd_.Reset(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (fd_.get() >= 0) return;
            error = errno;
        }
        committed_ = true;  // nothing was created, so there is nothing to remove
        Fail("сохранить", target_, error == ENOENT ? "папка не существует" : Reason(error));
    }

    // A file that is replaced keeps its permissions; a new one gets the usual ones.
    void KeepTargetMode() {
        struct stat st {};
        if (::stat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            (void)::fchmod(fd_.get(), st.st_mode & 07777);
    }

    // Makes the rename itself durable; the save has already succeeded, so failure is ignored.
    void SyncFolder() const {
        Descriptor dir(::open(Folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.get() >= 0) (void)::fsync(dir.get());
    }

    fs::path target_;
    fs::path path_;
    Descriptor fd_;
    bool committed_ = false;
};

// Saving onto a symbolic link replaces the file it points to, not the link.
fs::path ResolveLink(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec)) return path;
    const fs::path real = fs::weakly_canonical(path, ec);
    return ec ? path : real;
}

}  // namespace

std::vector<std::string> ReadTextFileLines(const fs::path& path) {
    const std::string data = ReadBytes(path);
    if (data.find('\0') != std::string::npos)
        Fail("прочитать", path, "в нём есть нулевые байты, это не текстовый файл");
    return SplitLines(data);
}

void WriteTextFileLines(const fs::path& path, const std::vector<std::string>& utf8Lines) {
    const fs::path target = ResolveLink(path);
    std::error_code ec;
    if (fs::is_directory(target, ec)) Fail("сохранить", path, Reason(EISDIR));
    TemporaryFile file(target);
    file.Write(EncodeLines(utf8Lines));
    file.Commit();
}

}  // namespace vertan
