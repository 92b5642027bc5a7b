// The operations of File_proxy written by hand: answered from the cached state, never asked of
// the server.

#include "repository/content/file.h"
#include "repository/content/item.h"

namespace pim {

String File_proxy::qualifiedName(char separator)
{
    Item named = item();
    return named ? named->qualifiedName(separator) : String();
}

int File_proxy::isDiagram()
{
    const File::FileClass kind = fileClass();
    return kind == File::matrix || kind == File::graph ? 1 : 0;
}

int File_proxy::isExternal()
{
    const File::FileClass kind = fileClass();
    return kind == File::externalText || kind == File::externalBinary ? 1 : 0;
}

}  // namespace pim
