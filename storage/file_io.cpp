// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_io.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/text_mark.h"
namespace vanu {

const char* Error_Text(int number) {
    switch (number) {
    case Overflow_Error: return VANU_TEXT("Vanu", "Overflow");
    case Type_Mismatch: return VANU_TEXT("Vanu", "Type mismatch");
    case Bad_File_Name: return VANU_TEXT("Vanu", "Bad file name or number");
    case File_Not_Found: return VANU_TEXT("Vanu", "File not found");
    case Device_IO_Error: return VANU_TEXT("Vanu", "Device I/O error");
    case Disk_Full: return VANU_TEXT("Vanu", "Disk full");
    case Input_Past_End: return VANU_TEXT("Vanu", "Input past end of file");
    case Permission_Denied: return VANU_TEXT("Vanu", "Permission denied");
    case Path_File_Access_Error: return VANU_TEXT("Vanu", "Path/File access error");
    case Path_Not_Found: return VANU_TEXT("Vanu", "Path not found");
    default: return VANU_TEXT("Vanu", "File error");
    }
}

int Error_Number_For_Errno(int errno_value) {
    switch (errno_value) {
    case ENOENT: return File_Not_Found;
    case ENOTDIR: return Path_Not_Found;
    case EACCES:
    case EPERM:
    case EROFS: return Permission_Denied;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: return Disk_Full;
    case EIO: return Device_IO_Error;
    case ENAMETOOLONG:
    case EINVAL: return Bad_File_Name;
    default: return Path_File_Access_Error;
    }
}

// Each description is a sentence of the language shown with the error and the path at its places.
FileError Read_Error(int number, const std::string& path) {
    return FileError{number, Said(VANU_TEXT("Vanu", "%1: \"%2\""), {Said(Error_Text(number)), path})};
}

FileError Write_Error(int number, const std::string& path) {
    return FileError{number,
                     Said(VANU_TEXT("Vanu", "%1: could not write \"%2\""), {Said(Error_Text(number)), path})};
}

bool Is_Bad_File_Name(const std::string& path) {
    return path.empty() || path.find('\0') != std::string::npos;
}

std::string Folder_Of(const std::string& path) {
    const std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

namespace {

struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::optional<FileError> Read_Whole_File(const std::string& path, std::string& content) {
    if (Is_Bad_File_Name(path)) return Read_Error(Bad_File_Name, path);
    Descriptor file;
    // Opened without waiting, so that a named pipe cannot hold the program up; only a
    // regular file is read.
    file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file.fd < 0) return Read_Error(Error_Number_For_Errno(errno), path);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return Read_Error(Error_Number_For_Errno(errno), path);
    if (!S_ISREG(info.st_mode)) return Read_Error(Path_File_Access_Error, path);

    std::string text;
    char buffer[8192];
    // one byte past the limit is enough to know the file is too large: no more is read
    for (;;) {
        const std::size_t wanted = std::min(sizeof buffer, Max_Text_File_Size + 1 - text.size());
        const ssize_t got = ::read(file.fd, buffer, wanted);
        if (got < 0) {
            if (errno == EINTR) continue;
            return Read_Error(Error_Number_For_Errno(errno), path);
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > Max_Text_File_Size) {
            return FileError{Type_Mismatch,
                             Said(VANU_TEXT("Vanu", "%1 in \"%2\": the file is too large (more than %3 bytes)"),
                                  {Said(Error_Text(Type_Mismatch)), path, std::to_string(Max_Text_File_Size)})};
        }
    }
    content = std::move(text);
    return std::nullopt;
}

}  // namespace vanu
