#include "foundation/messages/messagemodule.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/containers/hashfunctions.h"
#include "foundation/messages/messagefilereader.h"

#include <memory>

namespace pim {

namespace {

struct BuiltInText {
    int entry;
    const char *text;
};

// Module 1: the catalogue's own messages, which must be there before any file is read.
const BuiltInText builtInTexts[] = {
    {1, "Error while reading message file '%'."}, {2, "Syntax error at line %, field %."},
    {3, "Duplicate message number at line %."},   {4, "Module % not initialized."},
    {5, "Message % not found in module %."},
};

constexpr int builtInModule = 1;

// The module list, made on first use. At exit it deletes the modules; a lookup after that
// finds no module and so yields the text "(Message not available)".
class ModuleList {
public:
    ~ModuleList()
    {
        modules.deleteAll();
        gone = true;
    }

    VtList<MessageModule> modules;
    static inline bool gone = false;
};

ModuleList *moduleList()
{
    static ModuleList list;
    return ModuleList::gone ? nullptr : &list;
}

}  // namespace

const VtList<MessageModule> &MessageModule::modules()
{
    static const VtList<MessageModule> none;
    ModuleList *list = moduleList();
    return list ? list->modules : none;
}

MessageModule *MessageModule::find(int module)
{
    ModuleList *list = moduleList();
    if (!list) return nullptr;
    if (list->modules.isEmpty()) {
        auto builtIn = std::unique_ptr<MessageModule>(new MessageModule(builtInModule));
        builtIn->addBuiltInTexts();
        list->modules.append(builtIn.release());
    }
    for (MessageModule *existing : list->modules)
        if (existing->number_ == module) return existing;
    // In the list before its file is read: the file's format errors are messages of a module
    // too (often of this very one), and their lookup must find this module rather than start
    // reading the same file again.
    auto made = std::unique_ptr<MessageModule>(new MessageModule(module));
    MessageModule *added = made.release();
    list->modules.append(added);
    added->read();
    return added;
}

MessageModule::MessageModule(int number) : templates_(hashInteger<int>, 8), number_(number) {}

MessageModule::~MessageModule()
{
    templates_.clear(2);
    if (ModuleList *list = moduleList()) list->modules.remove(this);
}

void MessageModule::addBuiltInTexts()
{
    for (const BuiltInText &text : builtInTexts) store(text.entry, String(text.text));
}

bool MessageModule::store(int entry, const String &text)
{
    if (templates_.find(entry)) return false;
    templates_.set(entry, new MessageTemplate(text));
    return true;
}

const MessageTemplate *MessageModule::text(int entry)
{
    if (status_ == UNREADABLE) {
        ExceptionHandler::current()->raise(ERROR, 1004) << number_;
        return nullptr;
    }
    const MessageTemplate *found = templates_.find(entry);
    if (!found) ExceptionHandler::current()->raise(ERROR, 1005) << entry << number_;
    return found;
}

void MessageModule::read()
{
    MessageFileReader &reader = MessageFileReader::current();
    const String path = reader.messageFile(number_);
    ExceptionHandler *handler = ExceptionHandler::current();
    std::unique_ptr<MessageRecordInput> input = reader.open(path, false);
    if (!input) {
        handler->raise(Message::systemError());
        handler->raise(ERROR, 1001) << path;
        status_ = UNREADABLE;
        return;
    }
    bool duplicates = false;
    int entry = 0;
    String text;
    for (;;) {
        const MessageRecordInput::Result result = input->next(entry, text);
        if (result == MessageRecordInput::END) break;
        if (result == MessageRecordInput::FAILED) {
            handler->raise(ERROR, 1002) << input->line() << input->field();
            handler->raise(ERROR, 1001) << path;
            status_ = UNREADABLE;
            return;
        }
        if (!store(entry, text)) {
            handler->raise(WARNING, 1003) << input->line();
            duplicates = true;
        }
    }
    if (duplicates) handler->raise(WARNING, 1001) << path;
}

}  // namespace pim
