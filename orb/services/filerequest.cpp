/*
 * Asks for a data connection to a remote file and keeps the address that is granted. The file and
 * the method go into the addressing, the mode into the record. The reply brings a status and an
 * address, and dataAddress() gives that address only after a status of 0.
 */
#include "orb/services/filerequest.h"

#include "orb/calls/orb_core.h"
#include "orb/orbmessages.h"
#include "orb/wire/memrecstream.h"

namespace pim {

FileRequest::FileRequest(const OBID &file, int upload, int mode)
    : AbstractRequest(fileTransfer), file_(file), upload_(upload), mode_(mode)
{}

sockaddr_in FileRequest::dataAddress() const
{
    if (granted_ && address_) return address_->inetAddr();
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_addr.s_addr = htonl(INADDR_ANY);
    return any;
}

ServerConnection *FileRequest::locateConnection()
{
    return ORB_core::instance()->connectionFor(file_, method(), String());
}

void FileRequest::writeRecordContent(MemRecStream &record)
{
    record << static_cast<std::int32_t>(mode_);
}

void FileRequest::writeAddressing(ORB_ostream &message)
{
    message << file_ << static_cast<std::int32_t>(method());
}

void FileRequest::readResults(MemRecStream &record)
{
    auto address = std::make_unique<AddrDescriptor>();
    // Starts as a refusal, so only a status that was really read can grant the connection.
    std::int32_t status = -1;
    record >> status >> *address;
    // The earlier grant is withdrawn first, so a failed or refused reply leaves none behind.
    granted_ = 0;
    address_.reset();
    if (!record.error() && status == 0) {
        granted_ = 1;
        address_ = std::move(address);
    }
}

bool FileRequest::failedImplementation(int code, ImplementationFacts &facts)
{
    return targetImplementation(code, file_, facts);
}

void FileRequest::reportFailedCall()
{
    // The direction's wording is itself a message text, looked up by number and put into the error
    // before the file's name.
    const MessageTemplate &direction = Message::lookupText(120, upload_ ? 54 : 55);
    ExceptionHandler::current()->raise(ERROR, orbmessages::transferFailed) << direction.text() << file_.asString();
}

}  // namespace pim
