#pragma once

// A semantic connector: the stored connector its repository connector stands for, and the
// objects at its ends.

#include "repository/context/semantic/smobject.h"

namespace pim {

class SMConnector : public SMObject {
public:
    explicit SMConnector(SMModel &model) : SMObject(model) {}

    void *castTo(const std::type_info &type) override;

    CompLabel getLabel(int compNr, const String &labelType) override;
    // The stored connector alone; empty when the repository object is no connector.
    ORB_Sequence<Component> getComponents() override;
    Connector getConnector();

    // The object at the start or the end, of the type; NIL takes the default type of the
    // stored component there (181021 and null when it has none).
    virtual SMObject *getFrom(const SMType &type);
    virtual SMObject *getFrom();
    virtual SMObject *getTo(const SMType &type);
    virtual SMObject *getTo();

private:
    SMObject *endObject(const SMType &type, bool from);
};

}  // namespace pim
