#include "gui/tcl/kernel/controlmembers.h"

#include "gui/controls/msfloatfield.h"

#include <cstring>

namespace pim {

bool TclValue<double>::read(const char *text, double &value)
{
    if (Tcl_GetDouble(ZlTclGlobs::interp, text, &value) == TCL_OK) return true;
    TclError();
    return false;
}

void TclValue<double>::write(double value)
{
    setTclResult(MsFloatField::format(value));
}

bool TclValue<float>::read(const char *text, float &value)
{
    double read = 0;
    if (!TclValue<double>::read(text, read)) return false;
    value = float(read);
    return true;
}

void TclValue<float>::write(float value)
{
    TclValue<double>::write(value);
}

bool TclValue<std::vector<String>>::read(const char *text, std::vector<String> &value)
{
    int count = 0;
    const char **elements = nullptr;
    if (Tcl_SplitList(ZlTclGlobs::interp, text, &count, &elements) != TCL_OK) {
        TclError();
        return false;
    }
    value.clear();
    for (int index = 0; index < count; ++index) value.emplace_back(elements[index]);
    Tcl_Free(reinterpret_cast<char *>(elements));
    return true;
}

void TclValue<std::vector<String>>::write(const std::vector<String> &value)
{
    Tcl_Obj *list = Tcl_NewObj();
    for (const String &element : value)
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(element.text(), int(element.length())));
    Tcl_SetObjResult(ZlTclGlobs::interp, list);
}

bool TclValue<std::vector<int>>::read(const char *text, std::vector<int> &value)
{
    std::vector<String> words;
    if (!TclValue<std::vector<String>>::read(text, words)) return false;
    std::vector<int> numbers;
    for (const String &word : words) {
        int number = 0;
        if (!TclValue<int>::read(word.text(), number)) return false;
        numbers.push_back(number);
    }
    value = std::move(numbers);
    return true;
}

void TclValue<std::vector<int>>::write(const std::vector<int> &value)
{
    Tcl_Obj *list = Tcl_NewObj();
    for (int element : value) Tcl_ListObjAppendElement(nullptr, list, Tcl_NewIntObj(element));
    Tcl_SetObjResult(ZlTclGlobs::interp, list);
}

bool TclValue<PathName>::read(const char *text, PathName &value)
{
    value = PathName(text);
    return true;
}

namespace {

const char *const policyWords[] = {"SINGLE", "MULTIPLE", "EXTENDED", "BROWSE"};

}  // namespace

const EnumWords selectionPolicyWords{policyWords, 4};

}  // namespace pim
