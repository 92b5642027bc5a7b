#pragma once

// The common frame of the object-type and view handlers: after every rebuild of the winners
// it makes one Tcl spec object per winning key (filled from the winner's objSpec)
// and drops the objects of keys that lost their winner. The handler owns those objects: a key
// that loses its winner, or gets another one, deletes the object made for it.

#include "customize/objects/customizehandler.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pim {

class CustObjViewHandler : public CustomizeHandler {
public:
    using CustomizeHandler::CustomizeHandler;
    ~CustObjViewHandler() override;

    void *castTo(const std::type_info &type) override;

    int levelChanged() override { return 0; }
    // The object filed under the key, or null.
    TclObject *specOfKey(const String &key) const;
    // The objects in the order they were made.
    const std::vector<TclObject *> &currentSpecs() const { return currentSpecs_; }
    // Whether the Tcl object is one the handler made and keeps.
    bool keeps(const TclObject *object) const;

    void forgetKey(const String &key, CustomizeObject *object) override;

protected:
    // An entry's attributes on a new entry of the kind: the common ones, then the kind's own;
    // another name stops the file with 210021 (the name and the kind's entry class).
    int processEntry(const char **attributes, int count) override;
    virtual std::unique_ptr<CustomizeObject> newEntry() const = 0;
    // 1 when the kind knows the attribute (then applied), else 0.
    virtual int setKindAttribute(CustomizeObject &entry, std::string_view name, const char *value) const = 0;
    virtual const char *entryClassName() const = 0;

    int applyChanges() override;
    void entryUnregistered(CustomizeObject *) override {}
    // Makes the key's object for the winner and files it: 0, or 1 with the messages raised.
    virtual int createTclObject(const String &key, CustomizeObject *object);
    // Deletes the object filed under the key.
    virtual void removeTclObject(const String &key);
    // The attributes a new object takes from its winner besides the objSpec.
    virtual int fillFromWinner(TclObject *spec, CustomizeObject *object) = 0;

private:
    std::unordered_map<std::string, TclObject *> specs_;
    std::vector<TclObject *> currentSpecs_;
};

}  // namespace pim
