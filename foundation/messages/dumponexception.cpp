#include "foundation/messages/dumponexception.h"

#include "foundation/messages/messagefilereader.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace pim {

namespace {

// The list of every entry, and the entries made from the dump-on file. One object, so that the
// loaded entries (declared last, destroyed first) can still take themselves off the list at exit.
struct Registry {
    VtList<DumpOnException> entries;
    std::vector<std::unique_ptr<DumpOnException>> loaded;
};

Registry &registry()
{
    static Registry registry;
    return registry;
}

VtList<DumpOnException> &entryList()
{
    return registry().entries;
}

}  // namespace

DumpOnException::DumpOnException(int number, const String &text) : number_(number), text_(text)
{
    entryList().append(this);
}

DumpOnException::~DumpOnException()
{
    entryList().remove(this);
}

const VtList<DumpOnException> &DumpOnException::entries()
{
    return entryList();
}

void DumpOnException::check(const Message &message)
{
    for (const DumpOnException *entry : entryList()) {
        if (entry->number_ == message.number() && (entry->text_.isEmpty() || entry->text_ == message.text()))
            std::abort();
    }
}

void DumpOnException::loadFile()
{
    MessageFileReader &reader = MessageFileReader::current();
    const String path = reader.dumpOnFile();
    if (path.isEmpty()) return;
    std::unique_ptr<MessageRecordInput> input = reader.open(path, true);
    if (!input) return;
    std::vector<std::unique_ptr<DumpOnException>> &loaded = registry().loaded;
    int number = 0;
    String text;
    while (input->next(number, text) == MessageRecordInput::RECORD) {
        loaded.push_back(std::make_unique<DumpOnException>(number, text));
        text = String();
    }
}

}  // namespace pim
