// Records of the semantic type table (name, component type, scope word, label type, item type)
// read one after another into types, as the type database reads its table: whatever reads is
// a type whose component types the rules allow.

#include "foundation/messages/exceptionhandler.h"
#include "repository/context/semantic/smtype.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace pim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 65536) return 0;
    std::istringstream in(std::string(reinterpret_cast<const char *>(data), size));
    for (int records = 0; records < 1000 && in; ++records) {
        SMType type;
        if (type.read(in) != 0) continue;
        for (int i = 0; i < type.getCompCount(); ++i)
            if (type.findCompType(type.getCompType(i)) < 0 || type.getLabelType(i).isEmpty()) std::abort();
        type.getObjectKind();
        type.setDefault(1);
    }
    ExceptionHandler::current()->clear();
    return 0;
}
