#pragma once

// What qualifies the names a label parser finds: the repository item they belong to, or the
// item reference in the diagram that defines that item (the reference of a class's name), or
// neither. A small value, copied freely; the defining reference is not owned.
//
//     QualSpec byClass(classNameRef);
//     FICompItemRef *event = byClass.makeItemRef(label, "pe", begin, length);   // null: empty name

#include "repository/content/item.h"

namespace pim {

class FICompItemRef;
class FIFileInfo;
class FILabel;
class String;

class QualSpec {
public:
    QualSpec() = default;
    explicit QualSpec(const Item &item) : item_(item) {}
    explicit QualSpec(FICompItemRef *definingRef) : definingRef_(definingRef) {}
    // The item the image's diagram belongs to; none without an image.
    static QualSpec ofDiagram(FIFileInfo *image);

    // The reference of the label over the characters [begin, begin + length) of its text
    // (-1, -1: the whole text), of the item type: qualified by the item when there is one, else
    // by the defining reference (taking its scope), else with the file scope. A name that comes
    // out empty gives no reference: null.
    FICompItemRef *makeItemRef(FILabel *label, const String &itemType, int begin, int length) const;
    // Whether the reference carries the qualification makeItemRef would give it.
    bool qualifies(const FICompItemRef *itemRef) const;

    bool isSet() const { return !item_.isNull() || definingRef_; }
    const Item &item() const { return item_; }
    FICompItemRef *definingRef() const { return definingRef_; }

private:
    Item item_;
    FICompItemRef *definingRef_ = nullptr;  // not owned
};

}  // namespace pim
