#pragma once

// The proxy of a remote file: it copies the file's contents to a local file (download) or
// replaces them from one (upload) over a data connection that a file request obtains. The
// proxies of file versions derive from it and place or check the local file through
// openSource, openTarget and close.

#include "foundation/files/pathname.h"
#include "foundation/files/replacementfile.h"
#include "foundation/text/string.h"
#include "orb/calls/orb_proxy.h"

#include <cstdio>
#include <memory>

namespace pim {

struct InterfaceDescriptor;

class RemoteFile_proxy : public virtual ORB_proxy {
public:
    // The local side of the transfer in progress.
    class AbstractFtpState {
    public:
        AbstractFtpState(const PathName &path, const String &openType);
        virtual ~AbstractFtpState() = default;

        PathName path;
        String openMode;  // the open type, with "b" added when it has none
        // A download that writes the target anew ("w" types) goes to this replacement beside
        // it, which takes the target's place only once the whole contents arrived.
        std::unique_ptr<ReplacementFile> replacement;
    };

    // Bound in state 2: a remote file caches nothing.
    explicit RemoteFile_proxy(const OBID &id);
    ~RemoteFile_proxy() override;
    static ORB_proxy *create(const OBID &id);
    static const InterfaceDescriptor &interfaceDescriptor();

    void *castTo(const std::type_info &type) override;
    void unpack(MemRecStream &state) override;
    void pack(PackedObject &state) override;
    int load() override;

    // The local file of the transfer, opened with the transfer's mode; null when it cannot be
    // opened (after the system error and 10201 or 10202 with the path).
    virtual std::FILE *openSource();
    virtual std::FILE *openTarget();
    // Closes the file; the success flag, cleared when a file written to could not be closed
    // (after the system error and 10202 with the path).
    virtual int close(std::FILE *file, int success);

    // Transfer mode 0 text, 1 binary; the open type as for fopen. 0 when the whole file
    // arrived, else -1. A failed download leaves the local target as it was, bytes and mode.
    int upLoad(const PathName &path, int mode, const String &openType);
    int downLoad(const PathName &path, int mode, const String &openType);

protected:
    // The part of a derived proxy, whose constructor binds.
    RemoteFile_proxy() = default;
    AbstractFtpState *transfer() const { return transfer_.get(); }

private:
    std::FILE *openLocal(const char *mode, int failure);
    // The download of a "w" type: received into the replacement, which then takes the
    // target's place.
    int downLoadReplacing(int mode);
    // Other types ("a", "r+"): received into a temporary file, then copied into the target.
    int downLoadThroughTemporary(int mode);
    // The data connection of a granted file request, or -1 after the system error and 120013.
    int connectData(int upload, int mode);
    // Receives the whole remote contents into `file`: false when the transfer failed.
    bool receiveInto(std::FILE *file, int mode);

    std::unique_ptr<AbstractFtpState> transfer_;
};

}  // namespace pim
