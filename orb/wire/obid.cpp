#include "orb/wire/obid.h"

#include "foundation/text/identifierencoding.h"
#include "foundation/configuration/q5_host.h"
#include "orb/wire/orb_istream.h"
#include "orb/wire/orb_ostream.h"
#include "orb/wire/wireblock.h"

#include <unistd.h>

#include <ctime>
#include <istream>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <vector>

namespace pim {

const OBID OBID::nil;

namespace {

// The generator of the process. The counter restarts with a fresh time every 65536
// identifiers; its low 16 bits are 0 at load, so the first call starts it.
struct Generator {
    std::uint32_t counter = 0;
    std::int32_t time = 0;
};

Generator &generator()
{
    static Generator instance;
    return instance;
}

constexpr int textBytes = 20;

void putWord(unsigned char *out, std::uint32_t word)
{
    out[0] = static_cast<unsigned char>(word >> 24);
    out[1] = static_cast<unsigned char>(word >> 16);
    out[2] = static_cast<unsigned char>(word >> 8);
    out[3] = static_cast<unsigned char>(word);
}

std::uint32_t getWord(const unsigned char *in)
{
    return std::uint32_t(in[0]) << 24 | std::uint32_t(in[1]) << 16 | std::uint32_t(in[2]) << 8 | in[3];
}

// Heap OBIDs are handed out from blocks that are threaded into one free list and never given
// back; the blocks stay listed so that they remain reachable.
class OBIDFreeList {
public:
    void *take()
    {
        if (!head_) addBlock();
        Slot *slot = head_;
        head_ = slot->next;
        return slot;
    }

    void give(void *p)
    {
        Slot *slot = static_cast<Slot *>(p);
        slot->next = head_;
        head_ = slot;
    }

private:
    union Slot {
        Slot *next;
        alignas(OBID) unsigned char storage[sizeof(OBID)];
    };
    static constexpr int blockSize = 1024;

    void addBlock()
    {
        blocks_.push_back(std::make_unique<Slot[]>(blockSize));
        Slot *block = blocks_.back().get();
        for (int i = blockSize - 1; i >= 0; --i) {
            block[i].next = head_;
            head_ = &block[i];
        }
    }

    Slot *head_ = nullptr;
    std::vector<std::unique_ptr<Slot[]>> blocks_;
};

OBIDFreeList &freeList()
{
    static OBIDFreeList *list = new OBIDFreeList;  // outlives every static set of OBIDs
    return *list;
}

}  // namespace

OBID::OBID(std::uint32_t serial, std::uint32_t host, std::int32_t time, const String &className,
           std::uint32_t implementationId, std::int32_t userData)
    : serial_(serial), host_(host), time_(time), className_(className), implementationId_(implementationId),
      userData_(userData)
{}

OBID OBID::generate(const String &className, std::uint32_t implementationId, std::int32_t userData)
{
    Generator &g = generator();
    if ((g.counter & 0xffffu) == 0) {
        // Identifiers made before the restart carry the previous time; a restart within the same
        // second must not hand out the same serials with the same time again.
        std::int32_t now = static_cast<std::int32_t>(std::time(nullptr));
        g.time = now > g.time ? now : g.time + 1;
        g.counter = static_cast<std::uint32_t>(getpid()) << 16;
    }
    OBID id(g.counter, localHostAddress(), g.time, className, implementationId, userData);
    ++g.counter;
    return id;
}

int OBID::compare(const OBID &other) const
{
    if (serial_ != other.serial_) return static_cast<int>(serial_ - other.serial_);
    if (host_ != other.host_) return static_cast<int>(host_ - other.host_);
    if (time_ != other.time_)
        return static_cast<int>(static_cast<std::uint32_t>(time_) - static_cast<std::uint32_t>(other.time_));
    if (implementationId_ != other.implementationId_)
        return static_cast<int>(implementationId_ - other.implementationId_);
    if (&className_.buffer() == &other.className_.buffer()) return 0;
    // Byte by byte over the whole length: a name with a zero byte inside is not its prefix.
    return className_.view().compare(other.className_.view());
}

String OBID::asString() const
{
    unsigned char bytes[textBytes];
    putWord(bytes, host_);
    putWord(bytes + 4, static_cast<std::uint32_t>(time_));
    putWord(bytes + 8, serial_);
    putWord(bytes + 12, implementationId_);
    putWord(bytes + 16, static_cast<std::uint32_t>(userData_));
    return className_ + ":" + encodeBytes(reinterpret_cast<const char *>(bytes), textBytes);
}

int OBID::fromString(const String &text)
{
    // The encoding of the numbers has one length, and the class name may hold colons itself:
    // the name ends at the colon in front of the encoding.
    static const unsigned encodedLength = encodeBytes(std::string(textBytes, '\0').data(), textBytes).length();
    if (text.length() <= encodedLength || text.text()[text.length() - encodedLength - 1] != ':') return -1;
    const int colon = static_cast<int>(text.length() - encodedLength - 1);
    String encoded(text.text() + colon + 1, static_cast<int>(encodedLength));
    unsigned char bytes[textBytes];
    if (decodeBytes(encoded, reinterpret_cast<char *>(bytes), textBytes) != 0) return -1;
    // Only the exact text that asString makes is taken: a shorter encoding would leave bytes
    // undefined, and symbols outside the alphabet or trailing characters would alias another
    // identifier's name.
    if (!(encodeBytes(reinterpret_cast<const char *>(bytes), textBytes) == encoded)) return -1;
    className_ = String(text.text(), colon);
    host_ = getWord(bytes);
    time_ = static_cast<std::int32_t>(getWord(bytes + 4));
    serial_ = getWord(bytes + 8);
    implementationId_ = getWord(bytes + 12);
    userData_ = static_cast<std::int32_t>(getWord(bytes + 16));
    return 0;
}

void *OBID::operator new(std::size_t size)
{
    if (size != sizeof(OBID)) return ::operator new(size);
    return freeList().take();
}

void OBID::operator delete(void *p, std::size_t size)
{
    if (!p) return;
    if (size != sizeof(OBID)) {
        ::operator delete(p);
        return;
    }
    freeList().give(p);
}

std::uint32_t localHostAddress()
{
    static std::uint32_t address = 0;
    if (address == 0) address = Q5_Host().address();
    return address;
}

std::uint64_t OBID::wireSize() const
{
    return 5 * 4 + WireBlock::textSize(className_.length());
}

void OBID::writeTo(WireBlock &block) const
{
    block.word(serial_).word(host_).word(time_).text(className_.text(), className_.length());
    block.word(implementationId_).word(userData_);
}

// Every reference a record carries is one, so it goes in one piece where the buffer has room.
ORB_ostream &operator<<(ORB_ostream &stream, const OBID &id)
{
    if (char *room = stream.takeRoom(id.wireSize())) {
        WireBlock block(room);
        id.writeTo(block);
        return stream;
    }
    return stream << id.serial() << id.host() << id.time() << id.className() << id.implementationId() << id.userData();
}

ORB_istream &operator>>(ORB_istream &stream, OBID &id)
{
    stream >> id.serial_ >> id.host_ >> id.time_;
    return stream.readName(id.className_) >> id.implementationId_ >> id.userData_;
}

std::ostream &operator<<(std::ostream &stream, const OBID &id)
{
    return stream << id.asString();
}

std::istream &operator>>(std::istream &stream, OBID &id)
{
    if (!stream.good()) return stream;
    std::string line;
    if (!std::getline(stream, line)) return stream;
    if (id.fromString(String(line)) != 0) stream.setstate(std::ios::failbit);
    return stream;
}

}  // namespace pim
