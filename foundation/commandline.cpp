/*
 * Splits text into fields through SpecString, then puts each back stripped.
 */
#include "foundation/commandline.h"

namespace pim {

CommandLine::CommandLine(const String &text) : SpecString(text, ';', '"') {
  for (int i = 0; i < fieldCount(); ++i)
    setField(i, field(i).strip(true, true));
}

}  // namespace pim
