/*
 * Decides whether a label's edited text is accepted, choosing the single or the comma-separated
 * check by the fact's itemRefMode and raising a message on refusal.
 */
#include "diagram/components/labels/syntaxlabel.h"

#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/knowledge/labelfact.h"
#include "diagram/components/knowledge/syntax/q5syntaxchecker.h"
#include "foundation/messages/exceptionhandler.h"

namespace pim {

int SyntaxLabel::checkText(const String &text)
{
    const LabelFact *fact = labelFact();
    if (fact->syntaxVariable.isEmpty()) return 1;
    const int mode = fact->itemRefMode;
    const int checked =
        mode <= LabelFact::wholeTextIsOneItem
            ? Q5SyntaxChecker::checkString(fact->syntaxVariable, text, mode == LabelFact::wholeTextIsOneItem)
            : Q5SyntaxChecker::checkMultiString(fact->syntaxVariable, text, ',');
    // The checker reports success as 0, the reverse of this method's own result.
    if (checked == 0) return 1;
    ExceptionHandler::current()->raise(MESSAGE, componentmessages::textRefused);
    return 0;
}

}  // namespace pim
