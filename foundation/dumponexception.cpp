/*
 * Ends the process with abort when a message matches a registered entry. Entries put themselves on
 * one shared list when constructed and take themselves off when destroyed; check walks that list,
 * and loadFile fills it from the reader's dump-on file.
 */
#include "foundation/dumponexception.h"

#include "foundation/messagefilereader.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace pim {

namespace {

// A local static is built on first use, so entries constructed during static initialization find a
// ready list.
VtList<DumpOnException> &entryList()
{
    static VtList<DumpOnException> list;
    return list;
}

// The entries made from the dump-on file. Made after entryList, so destroyed before it: each
// entry can still take itself off the list.
std::vector<std::unique_ptr<DumpOnException>> &loadedEntries()
{
    static std::vector<std::unique_ptr<DumpOnException>> loaded;
    return loaded;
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
        // An entry with empty text matches each message with its number; otherwise the text must
        // be equal too.
        if (entry->number_ == message.number()
            && (entry->text_.isEmpty() || entry->text_ == message.text()))
            std::abort();
    }
}

void DumpOnException::loadFile()
{
    MessageFileReader &reader = MessageFileReader::current();
    const String path = reader.dumpOnFile();
    if (path.isEmpty())
        return;
    std::unique_ptr<MessageRecordInput> input = reader.open(path, true);
    if (!input)
        return;
    std::vector<std::unique_ptr<DumpOnException>> &loaded = loadedEntries();
    int number = 0;
    String text;
    // Reading stops at the first result other than RECORD; entries loaded before that stay
    // registered.
    while (input->next(number, text) == MessageRecordInput::RECORD) {
        loaded.push_back(std::make_unique<DumpOnException>(number, text));
        text = String();
    }
}

}  // namespace pim
