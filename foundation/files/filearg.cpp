#include "foundation/files/filearg.h"

#include "foundation/messages/exceptionhandler.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace pim {

namespace {

constexpr int CANNOT_READ = 10201;
constexpr int CANNOT_WRITE = 10202;

}  // namespace

FileArg::FileArg()
{
    openTemporary();
}

FileArg::FileArg(const PathName &path, int mode) : path_(path)
{
    if (mode == READING) {
        file_ = std::fopen(path_.path(), "r");
        if (!file_) {
            ExceptionHandler::current()->raise(Message::systemError());
            ExceptionHandler::current()->raise(ERROR, CANNOT_READ) << path_;
            state_ = FAILED;
            return;
        }
        state_ = READING;
        String line;
        for (bool more = true; more;) {
            more = line.readLine(file_) == 0;
            if (!line.isEmpty()) strings_.push_back(line);
        }
    } else if (mode == WRITING) {
        file_ = std::fopen(path_.path(), "w");
        if (!file_) {
            ExceptionHandler::current()->raise(Message::systemError());
            ExceptionHandler::current()->raise(ERROR, CANNOT_WRITE) << path_;
            state_ = FAILED;
            return;
        }
        state_ = WRITING;
    } else {
        state_ = static_cast<State>(mode);
    }
}

FileArg::~FileArg()
{
    if (state_ == READING) {
        closeFile();
        deleteFile();
    } else if (state_ == WRITING) {
        // Written strings are for the receiver, which deletes the file after reading it.
        closeFile();
        if (strings_.empty()) deleteFile();
    }
}

// Temporary names are created exclusively, so no other process can slip a file in between
// choosing the name and opening it.
void FileArg::openTemporary()
{
    const int fd = PathName::createTemporaryFile(path_, O_WRONLY);
    if (fd >= 0) {
        file_ = ::fdopen(fd, "w");
        if (file_) {
            state_ = WRITING;
            return;
        }
        // The stream failed, not the file: report it, and leave neither descriptor nor file behind.
        const int error = errno;
        ::close(fd);
        ::unlink(path_.path());
        errno = error;
    }
    ExceptionHandler::current()->raise(Message::systemError());
    ExceptionHandler::current()->raise(ERROR, CANNOT_WRITE) << path_;
    state_ = FAILED;
}

void FileArg::closeFile()
{
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void FileArg::deleteFile()
{
    if (::unlink(path_.path()) != 0) ExceptionHandler::current()->raise(Message::systemError());
}

void FileArg::append(const char *text)
{
    if (state_ != WRITING) {
        if (state_ == READING) {
            closeFile();
            deleteFile();
        }
        openTemporary();
        // The new file holds the whole list, so that what the receiver reads is the list.
        if (state_ == WRITING)
            for (const String &held : strings_) std::fprintf(file_, "%s\n", held.text());
    }
    if (state_ != WRITING) return;
    strings_.push_back(String(text));
    std::fprintf(file_, "%s\n", text);
}

const PathName &FileArg::close()
{
    if (state_ == FAILED) return path_;
    if (state_ == CLOSED) {
        openTemporary();
        if (state_ == FAILED) return path_;
    }
    closeFile();
    state_ = CLOSED;
    return path_;
}

void FileArg::remove()
{
    if (state_ == READING || state_ == WRITING) {
        closeFile();
        deleteFile();
    }
    state_ = CLOSED;
    strings_.clear();
}

}  // namespace pim
