#pragma once

// The client's object for one semantic object of a model: a node or a connector that stored
// diagrams define, of a semantic type. It asks its repository object and turns the repository
// objects of the answers into client objects of its model. The primary item, work item and
// the properties are fetched once and kept.

#include "foundation/rtti.h"
#include "foundation/text/string.h"
#include "foundation/containers/vtlist.h"
#include "repository/context/interfaces.h"
#include "repository/context/semantic/propertycache.h"
#include "repository/interfaces.h"

namespace pim {

class SMConnector;
class SMModel;
class SMType;

class SMObject : public virtual RTTI {
public:
    // The directions of a connector query.
    enum Direction : int { outgoing = 0, incoming = 1, both = 2 };

    // An object of the model, bound to no repository object until the model binds it.
    explicit SMObject(SMModel &model);
    ~SMObject() override;
    SMObject(const SMObject &) = delete;
    SMObject &operator=(const SMObject &) = delete;

    void *castTo(const std::type_info &type) override;

    // Called by the model once it has bound and kept a new object.
    virtual void init() {}

    // The type the repository object names; NIL when the database does not know it.
    SMType &getSemType();
    int getOrigin();
    // 1 when the object comes from a reused diagram or work item.
    int reused();
    // Null once the model was deleted.
    SMModel *getModel() const { return model_; }
    SystemVersion getDefiningSystemVersion();
    Diagram getDefiningDiagram();

    virtual CompLabel getLabel(int compNr, const String &labelType) = 0;
    // The primary request (0, the first pair's label type or none, the type's item type or
    // none, 0) answers the cached handle; any other asks the server.
    virtual Item getItem(int compNr, const String &labelType, const String &itemType, int itemNr);
    virtual WorkItem getWorkItem(int compNr, const String &labelType, const String &itemType, int itemNr);
    virtual ORB_Sequence<Component> getComponents() = 0;
    // Empty results while the cache cannot be filled or holds nothing.
    virtual ORB_Sequence<PropertyValue> getProperties();
    virtual PropertyValue findProperty(const String &name);
    virtual String getPropertyValue(const String &name);

    // The list queries append to the list: 0, or -1 when a message was raised during the call
    // (the list is then unchanged).
    virtual int getOppositeObjects(const SMType &connType, const SMType &oppositeType, VtList<SMObject> &list);
    virtual int getOppositeObjectsIn(const SMType &connType, const SMType &oppositeType, VtList<SMObject> &list);
    virtual int getOppositeObjectsOut(const SMType &connType, const SMType &oppositeType, VtList<SMObject> &list);
    virtual int getNamedOppositeObjects(const SMType &connType, const SMType &oppositeType, const Item &item,
                                        VtList<SMObject> &list);
    virtual int getNamedOppositeObjectsIn(const SMType &connType, const SMType &oppositeType, const Item &item,
                                          VtList<SMObject> &list);
    virtual int getNamedOppositeObjectsOut(const SMType &connType, const SMType &oppositeType, const Item &item,
                                           VtList<SMObject> &list);
    virtual int getSuperiorObjects(const SMType &type, VtList<SMObject> &list);
    virtual int getSubordinateObjects(const SMType &type, VtList<SMObject> &list);
    // Only the answers that are connectors are appended.
    virtual int getConnectors(const SMType &connType, const SMType &oppositeType, VtList<SMConnector> &list);
    virtual int getConnectorsIn(const SMType &connType, const SMType &oppositeType, VtList<SMConnector> &list);
    virtual int getConnectorsOut(const SMType &connType, const SMType &oppositeType, VtList<SMConnector> &list);

    const SMRepObject &repObject() const { return repObject_; }
    bool isBound() const { return !repObject_.isNull(); }
    // Held in its model's table, deleted with the model.
    bool isOwned() const { return owned_; }

protected:
    // The connection's component, a segment standing for its connector.
    static Component connectorOfSegment(const Component &component);

private:
    friend class SMModel;

    int namedOpposites(const SMType &connType, const SMType &oppositeType, const Item &item, int direction,
                       VtList<SMObject> &list);
    int connectors(const SMType &connType, const SMType &oppositeType, int direction, VtList<SMConnector> &list);
    bool isPrimary(int compNr, const String &labelType, const String &itemType, int itemNr);
    WorkItem primaryWorkItem() { return getWorkItem(0, String(), String(), 0); }
    // The first component, null when there is none.
    Component firstComponent();
    void fillProperties();

    SMRepObject repObject_;
    SMModel *model_;
    PropertyCache properties_;
    int propertiesFilled_ = 0;
    Item item_;
    int itemCached_ = 0;
    WorkItem workItem_;
    int workItemCached_ = 0;
    bool owned_ = false;
};

}  // namespace pim
