#pragma once

// The cast helpers of the notebook classes, shared by the notebook, page and dialog classes:
// the object of that name, 210036 when there is none, 210037 naming the class otherwise.

namespace pim {

class MsNoteBkDialog;
class MsNoteBkPage;

MsNoteBkPage *getNoteBkPage(const char *name);
MsNoteBkDialog *getNoteBkDialog(const char *name);

}  // namespace pim
