#pragma once

#include "foundation/messages/messagefilereader.h"

namespace pim {

// The message catalogue's files as the installation holds them: a module's texts in
// etc/message/<module>.message under the home locations, the dump-on file named by
// Q5_debug_dumponfile, both read as custom text files of records "number | text".
class Q5MessageFileReader : public MessageFileReader {
public:
    String messageFile(int module) override;
    String dumpOnFile() override;
    std::unique_ptr<MessageRecordInput> open(const String &path, bool textOptional) override;
};

}  // namespace pim
