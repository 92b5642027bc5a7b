#pragma once

// One module of the message catalogue: the templates of entries number % 1000 for the message
// numbers module * 1000 ... module * 1000 + 999. Modules are made on first use and live until
// the process ends; module 1, the catalogue's own messages, is built in and always first.

#include "foundation/containers/dictionary.h"
#include "foundation/messages/message.h"
#include "foundation/text/string.h"
#include "foundation/containers/vtlist.h"

namespace pim {

class MessageModule {
public:
    // Status values.
    static constexpr int LOADED = 0;
    static constexpr int UNREADABLE = -1;

    // The module of that number, made (and its message file read) when it does not exist yet.
    static MessageModule *find(int module);
    // The modules in the order they were made.
    static const VtList<MessageModule> &modules();

    ~MessageModule();
    MessageModule(const MessageModule &) = delete;
    MessageModule &operator=(const MessageModule &) = delete;

    int number() const { return number_; }
    int status() const { return status_; }

    // The template of an entry, or null after raising why there is none (1004: the module's
    // file could not be read; 1005: no such entry).
    const MessageTemplate *text(int entry);

private:
    explicit MessageModule(int number);
    void addBuiltInTexts();
    // Reads the module's message file; the status tells how it went.
    void read();
    // False when the entry already has a text (which stays).
    bool store(int entry, const String &text);

    Dictionary<int, MessageTemplate> templates_;  // owns the templates
    int number_;
    int status_ = LOADED;
};

}  // namespace pim
