#include "platform/prefs/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

namespace {

std::string lastError() {
    return std::error_code(errno, std::generic_category()).message();
}

// Closes on every path out of a function.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Close failures can report a write that never reached the disk, so writers check them.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the rename is still
// atomic there, so this is best effort.
void syncFolderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

ReadResult readWholeFile(const std::filesystem::path& file, std::string& bytes,
                         std::string& whyNot) {
    // Non-blocking so that a pipe in the file's place cannot hang the start of the game.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        whyNot = lastError();
        return ReadResult::Failed;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        whyNot = lastError();
        return ReadResult::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        whyNot = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
        return ReadResult::Failed;
    }
    bytes.clear();
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) return ReadResult::Read;
        if (got < 0) {
            if (errno == EINTR) continue;
            whyNot = lastError();
            return ReadResult::Failed;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

bool writeNewFile(const std::filesystem::path& file, std::string_view bytes, bool& alreadyExists,
                  std::string& whyNot) {
    alreadyExists = false;
    FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        alreadyExists = errno == EEXIST;
        whyNot = lastError();
        return false;
    }
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.close()) {
        whyNot = lastError();
        ::unlink(file.c_str());
        return false;
    }
    return true;
}

std::filesystem::path temporaryFileFor(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

bool replaceFile(const std::filesystem::path& file, std::string_view bytes, std::string& whyNot) {
    const std::filesystem::path temporary = temporaryFileFor(file);
    // Only a save of ours writes this name, so whatever is there is a crashed save's leftover.
    ::unlink(temporary.c_str());
    bool alreadyExists = false;
    if (!writeNewFile(temporary, bytes, alreadyExists, whyNot)) {
        whyNot = "cannot write " + temporary.string() + ": " + whyNot;
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        whyNot = lastError();
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolderOf(file);
    return true;
}

}  // namespace platform
