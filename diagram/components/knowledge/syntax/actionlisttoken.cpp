#include "diagram/components/knowledge/syntax/actionlisttoken.h"

#include "diagram/components/knowledge/syntax/actiontoken.h"
#include "diagram/components/knowledge/syntax/labpunctuation.h"

namespace pim {

int ActionListToken::scan(const String &text, unsigned &pos)
{
    ActionToken action(1, multiLine());
    LabPunctuation comma(1, ',');
    int result = 0;
    // Every round takes a comma at least, so the list ends.
    while ((result = action.match(text, pos)) == 0 && comma.match(text, pos) == 0) {}
    return result;
}

}  // namespace pim
