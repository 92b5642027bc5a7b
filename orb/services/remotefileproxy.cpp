/*
 * Copies a remote file to or from a local one: a granted file request gives the address of a data
 * connection, and an RFFilter moves the blocks over it. upLoad and downLoad create transfer_
 * first, because openSource, openTarget and close take the path and mode from it, and reset it at
 * the end. A proxy therefore runs one transfer at a time. Success needs both the filter's final
 * state last and a local file that closed properly.
 */
#include "orb/services/remotefileproxy.h"

#include "foundation/files/fileerrors.h"
#include "orb/calls/proxysections.h"
#include "orb/orbmessages.h"
#include "orb/remotefile.h"
#include "orb/services/filerequest.h"
#include "orb/services/rffilter.h"
#include "orb/transport/inet_addr.h"
#include "orb/transport/sock_stream.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace pim {

namespace {

// Adds the b at the end, where fopen accepts it: "r+" becomes "r+b", while "wb" stays as it is.
String binaryMode(const String &openType)
{
    String mode(openType);
    if (!std::strchr(mode.text(), 'b')) mode += 'b';
    return mode;
}

// An exclusive temporary file (mode 0600) for the received data, opened for reading and
// writing; null after the system error and 10202 with its name.
std::FILE *openTemporary(PathName &name)
{
    const int handle = PathName::createTemporaryFile(name, O_RDWR, "ftp");
    std::FILE *file = handle >= 0 ? ::fdopen(handle, "wb+") : nullptr;
    if (!file) {
        // Without a stream nothing else owns the descriptor, so it is closed here.
        if (handle >= 0) ::close(handle);
        fileerrors::raiseAfterSystemError(10202) << name.path();
    }
    return file;
}

// Whether a local file opened with the mode is written to.
bool writesTo(const String &openMode)
{
    // Only a plain read mode gives false: "rb" does, while "r+b", "wb" and "ab" give true.
    return openMode.text()[0] != 'r' || std::strchr(openMode.text(), '+');
}

void discardTemporary(std::FILE *file, const PathName &name)
{
    std::fclose(file);
    ::unlink(name.path());
}

// Copies the whole temporary file into the target; false after the system error.
bool copyInto(std::FILE *from, std::FILE *to)
{
    // The stream was last written to. The seek flushes those bytes and is the positioning call
    // that C requires between writing and reading one stream.
    if (std::fseek(from, 0, SEEK_SET) != 0) {
        raiseSystemError();
        return false;
    }
    char piece[RFFilter::blockSize];
    for (;;) {
        const std::size_t read = std::fread(piece, 1, sizeof piece, from);
        if (read > 0 && std::fwrite(piece, 1, read, to) != read) {
            raiseSystemError();
            return false;
        }
        // A short read means the end or an error, told apart after the loop. With 512-byte pieces,
        // 1300 bytes arrive as 512, 512 and 276, and the 276 ends the loop.
        if (read < sizeof piece) break;
    }
    if (std::ferror(from)) {
        raiseSystemError();
        return false;
    }
    return std::feof(from) != 0;
}

}  // namespace

RemoteFile_proxy::AbstractFtpState::AbstractFtpState(const PathName &path, const String &openType)
    : path(path), openMode(binaryMode(openType))
{}

RemoteFile_proxy::RemoteFile_proxy(const OBID &id)
{
    bind(id, loaded);
}

RemoteFile_proxy::~RemoteFile_proxy() = default;

ORB_proxy *RemoteFile_proxy::create(const OBID &id)
{
    return new RemoteFile_proxy(id);
}

const InterfaceDescriptor &RemoteFile_proxy::interfaceDescriptor()
{
    return RemoteFile_descriptor;
}

void *RemoteFile_proxy::castTo(const std::type_info &type)
{
    return castToSelfOr<RemoteFile_proxy, ORB_proxy>(this, type);
}

void RemoteFile_proxy::unpack(MemRecStream &state)
{
    // The base part comes first, then this class's section, in the order pack writes them. No
    // field is read from the section.
    unpackProxyBase(state, *this);
    state.findSection("RemoteFile");
}

void RemoteFile_proxy::pack(PackedObject &state)
{
    packProxyBase(state, *this);
    packSection(state, "RemoteFile");
}

int RemoteFile_proxy::load()
{
    return loadImage(RemoteFile_descriptor);
}

std::FILE *RemoteFile_proxy::openLocal(const char *mode, int failure)
{
    if (!transfer_ || !transfer_->path.usableBySystem()) return nullptr;
    std::FILE *file = std::fopen(transfer_->path.path(), mode);
    if (!file) fileerrors::raiseAfterSystemError(failure) << transfer_->path.path();
    return file;
}

std::FILE *RemoteFile_proxy::openSource()
{
    return transfer_ ? openLocal(transfer_->openMode.text(), 10201) : nullptr;
}

std::FILE *RemoteFile_proxy::openTarget()
{
    if (!transfer_) return nullptr;
    // Without a replacement the target itself is opened in the transfer's mode. With one, the
    // caller gets the replacement's stream and the target stays untouched until the commit.
    if (!transfer_->replacement) return openLocal(transfer_->openMode.text(), 10202);
    std::FILE *file = transfer_->replacement->stream(transfer_->openMode.text());
    if (!file) raiseError(10202) << transfer_->path.path();
    return file;
}

// Closing writes what the stream still holds: a target whose last bytes never reached the disk
// (a full disk, say) is no complete download.
int RemoteFile_proxy::close(std::FILE *file, int success)
{
    const bool closed = std::fclose(file) == 0;
    // A failed close matters only for a file that was written to and a transfer that had succeeded
    // so far. A source opened with "rb" keeps its success, and a flag already 0 passes through
    // without a second message.
    if (closed || !success || !transfer_ || !writesTo(transfer_->openMode)) return success;
    fileerrors::raiseAfterSystemError(10202) << transfer_->path.path();
    return 0;
}

int RemoteFile_proxy::connectData(int upload, int mode)
{
    FileRequest request(id(), upload, mode);
    // A failed or refused request ends here, before any socket is connected.
    if (request.invoke(0) != 0 || !request.granted()) return -1;
    const sockaddr_in address = request.dataAddress();
    SOCK_Stream stream;
    if (stream.connect(INET_Addr(&address, sizeof address)) != 0) {
        fileerrors::raiseAfterSystemError(orbmessages::connectionFailed);
        return -1;
    }
    // The handle now belongs to the transfer, which closes it. Its small writes (the last
    // burst, the acknowledgements) go out at once instead of waiting for the peer's.
    const int handle = stream.getHandle();
    stream.setHandle(-1);
    const int noDelay = 1;
    ::setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    return handle;
}

int RemoteFile_proxy::upLoad(const PathName &path, int mode, const String &openType)
{
    transfer_ = std::make_unique<AbstractFtpState>(path, openType);
    // The source is opened before the request, so a local file that cannot be opened causes no
    // remote call.
    std::FILE *source = openSource();
    if (!source) {
        transfer_.reset();
        return -1;
    }
    // Stays failed when no connection was made or the mode has no filter, so both cases return -1.
    int acknowledged = RFFilter::failed;
    const int connection = connectData(1, mode);
    if (connection >= 0) {
        if (std::unique_ptr<RFFilter> filter = RFFilter::make(mode, source, connection))
            acknowledged = filter->sendFile();
        ::close(connection);
    }
    // The source is closed whatever the outcome. Only an acknowledgement of last, meaning that the
    // receiver took the final block, counts as success.
    const int closed = close(source, acknowledged == RFFilter::last);
    transfer_.reset();
    return closed ? 0 : -1;
}

// Closes the connection but leaves the file open, since the callers still have to flush, copy or
// discard it.
bool RemoteFile_proxy::receiveInto(std::FILE *file, int mode)
{
    int received = RFFilter::failed;
    const int connection = connectData(0, mode);
    if (connection >= 0) {
        if (std::unique_ptr<RFFilter> filter = RFFilter::make(mode, file, connection)) received = filter->receiveFile();
        ::close(connection);
    }
    return received == RFFilter::last;
}

int RemoteFile_proxy::downLoad(const PathName &path, int mode, const String &openType)
{
    transfer_ = std::make_unique<AbstractFtpState>(path, openType);
    // Types such as "w" or "w+" drop the old contents and can use a replacement. "a" and "r+"
    // build on the existing bytes, so they need the target itself.
    const int result = transfer_->openMode.text()[0] == 'w' ? downLoadReplacing(mode) : downLoadThroughTemporary(mode);
    transfer_.reset();
    return result;
}

int RemoteFile_proxy::downLoadReplacing(int mode)
{
    // Must be set before openTarget, which picks the replacement's stream only when there is one.
    transfer_->replacement = std::make_unique<ReplacementFile>(transfer_->path);
    if (transfer_->replacement->open() != 0) {
        raiseError(10202) << transfer_->path.path();
        return -1;
    }
    std::FILE *target = openTarget();
    if (!target) return -1;
    bool complete = receiveInto(target, mode);
    // Flushing first reports unwritten data as a system error of its own. The cleared flag then
    // makes close return 0 without another message, and the commit is skipped.
    if (complete && std::fflush(target) != 0) {
        raiseSystemError();
        complete = false;
    }
    // The replacement is removed with the state unless it took the target's place.
    if (!close(target, complete)) return -1;
    // The commit follows the close, when all buffered bytes have been handed to the system.
    return transfer_->replacement->commit() == 0 ? 0 : -1;
}

int RemoteFile_proxy::downLoadThroughTemporary(int mode)
{
    PathName temporaryName;
    std::FILE *temporary = openTemporary(temporaryName);
    if (!temporary) return -1;
    // The target is opened only once the whole contents arrived.
    int result = -1;
    if (receiveInto(temporary, mode)) {
        // The copy is evaluated as an argument, so it finishes before close runs on the target. A
        // failed copy still closes the target, but gives -1.
        if (std::FILE *target = openTarget()) result = close(target, copyInto(temporary, target)) ? 0 : -1;
    }
    // Reached whether or not the transfer worked, so the temporary file does not outlive the call.
    discardTemporary(temporary, temporaryName);
    return result;
}

}  // namespace pim
