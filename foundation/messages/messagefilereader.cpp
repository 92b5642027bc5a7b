#include "foundation/messages/messagefilereader.h"

#include "foundation/messages/q5messagefilereader.h"

#include <cerrno>
#include <cstdio>

namespace pim {

namespace {

std::unique_ptr<MessageFileReader> &installedReader()
{
    static std::unique_ptr<MessageFileReader> installed;
    return installed;
}

}  // namespace

String MessageFileReader::messageFile(int module)
{
    char name[64];
    std::snprintf(name, sizeof name, "etc/message/%d.message", module);
    return String(name);
}

String MessageFileReader::dumpOnFile()
{
    return String();
}

std::unique_ptr<MessageRecordInput> MessageFileReader::open(const String &, bool)
{
    errno = ENOENT;
    return nullptr;
}

MessageFileReader &MessageFileReader::current()
{
    // The installation's reader unless a test or tool installed its own; made on first use, so
    // that a message raised during static initialisation already finds its file.
    static Q5MessageFileReader standard;
    std::unique_ptr<MessageFileReader> &installed = installedReader();
    return installed ? *installed : standard;
}

std::unique_ptr<MessageFileReader> MessageFileReader::install(std::unique_ptr<MessageFileReader> reader)
{
    std::unique_ptr<MessageFileReader> previous = std::move(installedReader());
    installedReader() = std::move(reader);
    return previous;
}

}  // namespace pim
