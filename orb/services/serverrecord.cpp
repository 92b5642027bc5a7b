/*
 * Fills server definitions and moves them over the wire as ten fields in a fixed order. The
 * constructor joins id and version into fullId, while set splits a given fullId into the two. Both
 * of them, and reading from a stream, put the host in lower case.
 */
#include "orb/services/serverrecord.h"

#include "orb/services/policystreaming.h"
#include "orb/wire/orb_istream.h"
#include "orb/wire/orb_ostream.h"

namespace pim {

namespace {

String lowerCase(const String &text)
{
    String lower(text);
    lower.toLower();
    return lower;
}

}  // namespace

// Id 2 and version 3 give fullId 0x00020003. The id is widened to 32 unsigned bits before the
// shift, so an id of 0x8000 or more does not run into an int's sign bit.
ServerRecord::ServerRecord(const String &name, std::uint16_t id, std::uint16_t version, Policy policy,
                           const String &protocol, const String &executable, const String &commandLine,
                           const String &host, ServerLifeTime lifeTime)
    : name(name), id(id), version(version), fullId(static_cast<std::uint32_t>(id) << 16 | version), policy(policy),
      protocol(protocol), executable(executable), commandLine(commandLine), host(lowerCase(host)), lifeTime(lifeTime)
{}

int ServerRecord::set(const String &newName, std::uint32_t newFullId, Policy newPolicy, const String &newProtocol,
                      const String &newExecutable, const String &newCommandLine, const String &newHost,
                      ServerLifeTime newLifeTime)
{
    name = newName;
    fullId = newFullId;
    // The high half is the id and the low half the version: 0x00010002 gives 1 and 2.
    id = static_cast<std::uint16_t>(newFullId >> 16);
    version = static_cast<std::uint16_t>(newFullId & 0xFFFFu);
    policy = newPolicy;
    protocol = newProtocol;
    executable = newExecutable;
    commandLine = newCommandLine;
    host = lowerCase(newHost);
    lifeTime = newLifeTime;
    return 0;
}

ORB_ostream &operator<<(ORB_ostream &stream, ServerLifeTime lifeTime)
{
    return stream << static_cast<std::int32_t>(lifeTime);
}

ORB_istream &operator>>(ORB_istream &stream, ServerLifeTime &lifeTime)
{
    std::int32_t value = 0;
    stream >> value;
    if (!stream.error()) lifeTime = static_cast<ServerLifeTime>(value);
    return stream;
}

ORB_ostream &operator<<(ORB_ostream &stream, const ServerRecord &record)
{
    // The reading operator takes the fields in this same order, so both must change together.
    return stream << record.name << record.id << record.version << record.fullId << record.policy << record.protocol
                  << record.executable << record.commandLine << record.host << record.lifeTime;
}

ORB_istream &operator>>(ORB_istream &stream, ServerRecord &record)
{
    // A separate record collects the fields, so an error halfway leaves the caller's record whole.
    ServerRecord read;
    stream >> read.name >> read.id >> read.version >> read.fullId >> read.policy >> read.protocol >> read.executable >>
        read.commandLine >> read.host >> read.lifeTime;
    if (stream.error()) return stream;
    read.host.toLower();
    record = read;
    return stream;
}

}  // namespace pim
