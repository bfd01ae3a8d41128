// The file layer on POSIX systems: descriptors, fsync and rename.
#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "project/file_access.h"

namespace vertan {

namespace fs = std::filesystem;

namespace {

std::string Reason(int error) {
    switch (error) {
        case ENOENT:
            return FileProblemText(FileProblem::Missing);
        case EACCES:
        case EPERM:
            return FileProblemText(FileProblem::AccessDenied);
        case EISDIR:
            return FileProblemText(FileProblem::IsFolder);
        case ENOTDIR:
            return FileProblemText(FileProblem::NotAFolder);
        case ENOSPC:
        case EDQUOT:
            return FileProblemText(FileProblem::DiskFull);
        case EROFS:
            return FileProblemText(FileProblem::ReadOnlyDisk);
        case EFBIG:
            return FileProblemText(FileProblem::TooLargeForTheSystem);
        case ENAMETOOLONG:
            return FileProblemText(FileProblem::NameTooLong);
        case EIO:
            return FileProblemText(FileProblem::InputOutput);
    }
    return "системная ошибка " + std::to_string(error) + " (" +
           std::generic_category().message(error) + ")";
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
            if (n <= 0) FailOnFile("сохранить", target_, Reason(n < 0 ? errno : ENOSPC));
            data.remove_prefix(static_cast<size_t>(n));
        }
    }

    // Flushes to disk, closes and renames over the target.
    void Commit() {
        KeepTargetMode();
        if (::fsync(fd_.get()) != 0) FailOnFile("сохранить", target_, Reason(errno));
        if (fd_.Close() != 0) FailOnFile("сохранить", target_, Reason(errno));
        if (::rename(path_.c_str(), target_.c_str()) != 0)
            FailOnFile("сохранить", target_, Reason(errno));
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
        FailOnFile("сохранить", target_,
                   error == ENOENT ? FileProblemText(FileProblem::MissingFolder) : Reason(error));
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

}  // namespace

// Non-blocking open, so that a named pipe or a device chosen by mistake cannot hang the
// program; only regular files are read.
std::string ReadFileBytes(const fs::path& path, std::size_t limit) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) FailOnFile("открыть", path, Reason(errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) FailOnFile("открыть", path, Reason(errno));
    if (S_ISDIR(st.st_mode)) FailOnFile("открыть", path, FileProblem::IsFolder);
    if (!S_ISREG(st.st_mode)) FailOnFile("открыть", path, FileProblem::NotARegularFile);
    std::string data;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) FailOnFile("прочитать", path, Reason(errno));
        if (n == 0) return data;
        data.append(buffer, static_cast<size_t>(n));
        if (data.size() > limit) FailOnFile("открыть", path, FileProblem::TooLargeForTheProgram);
    }
}

void ReplaceFileContent(const fs::path& target, std::string_view bytes) {
    // A device or a pipe is never replaced by a file, even where the folder would allow it.
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        FailOnFile("сохранить", target,
                   S_ISDIR(st.st_mode) ? FileProblem::IsFolder : FileProblem::NotARegularFile);
    // A file without write permission is not replaced, though the folder would allow the
    // rename: whoever made it read-only meant it to stay (as Windows treats its read-only
    // mark). Write bits are looked at too, since access() grants everything to the superuser.
    if (exists && ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                   (::access(target.c_str(), W_OK) != 0 && errno == EACCES)))
        FailOnFile("сохранить", target, FileProblem::ReadOnlyFile);
    TemporaryFile file(target);
    file.Write(bytes);
    file.Commit();
}

}  // namespace vertan

#endif
