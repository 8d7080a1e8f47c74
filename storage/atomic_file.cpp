#include "storage/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "storage/file_io.h"

namespace vanu {

namespace {

std::string Folder_Of(const std::string& path) {
    const std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A symbolic link stays a link: the file it points to is the one replaced.
std::string Resolve_Link(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (real != nullptr) {
        std::string resolved(real);
        std::free(real);
        return resolved;
    }
    // A link to a file that is not there yet: the file is made where the link points.
    char to[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), to, sizeof to);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof to) return path;
    const std::string target(to, static_cast<std::size_t>(length));
    return target.front() == '/' ? target : Folder_Of(path) + "/" + target;
}

// The mode a new file gets from the user's umask.
mode_t New_File_Mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool Write_All(int fd, const std::string& content, int& error) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t wrote = ::write(fd, content.data() + done, content.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace

std::optional<FileError> Write_File_Atomically(const std::string& path, const std::string& content) {
    if (Is_Bad_File_Name(path) || path.back() == '/') return Write_Error(Bad_File_Name, path);
    const std::string target = Resolve_Link(path);

    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    // Only an ordinary file is replaced: a rename over a folder, a device such as /dev/null
    // or a pipe would put a plain file where the system keeps something else.
    if (replacing && !S_ISREG(old.st_mode)) return Write_Error(Path_File_Access_Error, path);
    // A file the user has made read-only stays as it is: the rename would replace it
    // even so, where writing into it is refused.
    if (replacing && (::access(target.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0))
        return Write_Error(Permission_Denied, path);

    // The temporary file sits beside the target, so the rename never crosses a file system.
    // Its name is the target's, cut short enough that the suffix still fits in a file name
    // of the longest length the system allows.
    constexpr std::string::size_type Longest_Stem = 200;
    const std::string::size_type slash = target.find_last_of('/');
    const std::string::size_type stem_start = slash == std::string::npos ? 0 : slash + 1;
    const std::string pattern =
        target.substr(0, stem_start + std::min(Longest_Stem, target.size() - stem_start)) + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return Write_Error(error == ENOENT ? Path_Not_Found : Error_Number_For_Errno(error), path);
    }
    const std::string temp(name.data());

    // The temporary is created private; the saved file keeps the old file's mode, or gets the
    // usual one. A file system without modes simply keeps its own.
    (void)::fchmod(fd, replacing ? (old.st_mode & 07777) : New_File_Mode());
    int error = 0;
    bool ok = Write_All(fd, content, error);
    if (ok && ::fsync(fd) != 0) {
        error = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return Write_Error(Error_Number_For_Errno(error), path);
    }

    // The rename itself reaches the disk with the folder.
    const int folder = ::open(Folder_Of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return std::nullopt;
}

}  // namespace vanu
