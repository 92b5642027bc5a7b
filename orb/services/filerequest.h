#pragma once

// The request that asks a remote file object for a data connection to upload or download
// its file.

#include "orb/calls/abstractrequest.h"
#include "orb/services/addrdescriptor.h"
#include "orb/wire/obid.h"

#include <netinet/in.h>

#include <memory>

namespace pim {

class FileRequest : public AbstractRequest {
public:
    enum Method { upload = 1, download = 2 };

    FileRequest(const OBID &file, int upload, int mode);

    bool granted() const { return granted_ != 0; }
    // The address of the granted data connection, or the any-address when none was granted.
    sockaddr_in dataAddress() const;

    ServerConnection *locateConnection() override;

protected:
    void writeRecordContent(MemRecStream &record) override;
    void writeAddressing(ORB_ostream &message) override;
    void readResults(MemRecStream &record) override;
    bool failedImplementation(int code, ImplementationFacts &facts) override;
    void reportFailedCall() override;

private:
    int method() const { return upload_ ? upload : download; }

    OBID file_;
    int upload_;
    int mode_;
    int granted_ = 0;
    std::unique_ptr<AddrDescriptor> address_;
};

}  // namespace pim
