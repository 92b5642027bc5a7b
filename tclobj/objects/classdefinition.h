#pragma once

// The commands through which scripts define classes:
//   Class <name> : <super list> { constructor | attribute <name> | method <name> ... }
//   method <Class>::<method> <args> <body>
// and the registration of constructor and selfPromoter next to them.

namespace pim {

class TclClass;

void installClassDefinitionCommands(TclClass *metaClass);

}  // namespace pim
