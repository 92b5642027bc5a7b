// Report conditions come from report scripts, which take them from users and files, so the
// reader must hold up for any text: a tree of known node kinds when it succeeds, numbered
// syntax messages and no tree when it fails, and never a crash, however deep the nesting.
//
// Input: the condition text (up to the first zero byte).

#include "foundation/messages/exceptionhandler.h"
#include "tclobj/reports/querymessages.h"
#include "tclobj/reports/rwconstrainttree.h"
#include "tclobj/reports/rwparse.h"

#include <tcl.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace pim;

// Walks the tree with a stack of its own: chains of "&&" and "||" may be very long.
void checkTree(const RWConstraintTree *root)
{
    std::vector<const RWConstraintTree *> pending{root};
    while (!pending.empty()) {
        const RWConstraintTree *node = pending.back();
        pending.pop_back();
        if (!node) std::abort();
        if (const auto *list = dynamic_cast<const RWConstraintTreeList *>(node)) {
            int kind = list->kind();
            if (kind != RW_AND && kind != RW_OR && kind != RW_NOT) std::abort();
            if ((kind == RW_NOT) != (list->right() == nullptr)) std::abort();
            pending.push_back(list->left());
            if (list->right()) pending.push_back(list->right());
            continue;
        }
        int kind = node->kind();
        if (!dynamic_cast<const RWConstraintTreeCompare *>(node)) std::abort();
        if (!((kind >= RW_EQUAL && kind <= RW_NOT_EQUAL) || kind == RW_LIKE)) std::abort();
    }
}

bool isParseMessage(int number)
{
    // 1004 and 1005: the message file of module 150 was not found where the run looked.
    return number == querymessages::syntaxError || number == querymessages::notAnOperator ||
           number == querymessages::conditionTooDeep || number == 1004 || number == 1005;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static bool started = [] {
        Tcl_FindExecutable(nullptr);
        return true;
    }();
    (void)started;
    std::string text(reinterpret_cast<const char *>(data), strnlen(reinterpret_cast<const char *>(data), size));
    ExceptionHandler *handler = ExceptionHandler::current();
    handler->clear();
    std::unique_ptr<RWConstraintTree> tree = RWParse::parse(String(text.c_str()));
    if (tree) {
        if (handler->count() != 0) std::abort();
        checkTree(tree.get());
    } else {
        bool blank = text.empty();
        if (blank != (handler->count() == 0)) std::abort();
        for (int index = 0; index < handler->count(); ++index)
            if (!isParseMessage(handler->at(index).number())) std::abort();
    }
    handler->clear();
    return 0;
}
