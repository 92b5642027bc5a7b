/*
 * Gives the records their identities, their change state and their tie to an owner. The base
 * constructor settles identity and state first, and the derived class then enters the record in
 * the owner's lists. Copying, assigning and streaming carry only the two identities and the state,
 * so list membership stays with the original record.
 */
#include "diagram/image/handleidentity.h"
#include "diagram/image/properties/piobject.h"

#include "diagram/image/properties/pipropinfo.h"
#include "orb/wire/memrecstream.h"
#include "repository/model/repositoryobject.h"

namespace pim {

namespace {

OBID boundIdentity(PIPropInfo *owner)
{
    return owner ? identityOf(owner->object()) : OBID();
}

}  // namespace

PIObject::PIObject() = default;

PIObject::PIObject(const PIObject &other) : obid_(other.obid_), copiedFrom_(other.copiedFrom_), state_(other.state_) {}

// propInfo_ stays null, so destroying this record leaves no further deletion record.
PIObject::PIObject(const PIObject &deleted, DeletionRecord)
    : obid_(deleted.obid_), copiedFrom_(deleted.copiedFrom_), state_(Deleted)
{}

// A plain load takes over the object's identity. A copy of object A for an owner bound to B keeps
// A in copiedFrom_ and gets a new obid_ made from A's class name and B's implementation id and
// user data.
PIObject::PIObject(PIPropInfo *owner, const RepositoryObject &object, int copy) : propInfo_(owner)
{
    const OBID id = identityOf(object);
    if (!copy) {
        obid_ = id;
        return;
    }
    copiedFrom_ = id;
    state_ = New;
    const OBID bound = boundIdentity(owner);
    if (!(bound == OBID::nil)) obid_ = OBID::generate(id.className(), bound.implementationId(), bound.userData());
}

PIObject::PIObject(PIPropInfo *owner, const String &className) : state_(New), propInfo_(owner)
{
    const OBID bound = boundIdentity(owner);
    if (!(bound == OBID::nil)) obid_ = OBID::generate(className, bound.implementationId(), bound.userData());
}

PIObject &PIObject::operator=(const PIObject &other)
{
    if (this == &other) return *this;
    obid_ = other.obid_;
    copiedFrom_ = other.copiedFrom_;
    state_ = other.state_;
    propInfo_ = nullptr;
    return *this;
}

PIObject::~PIObject() = default;

void *PIObject::castTo(const std::type_info &type)
{
    return castToSelfOr<PIObject, RTTI>(this, type);
}

void PIObject::setState(int state)
{
    state_ = state;
}

bool PIObject::leavesDeletionRecord() const
{
    return propInfo_ && !propInfo_->clearing() && state_ != New;
}

ORB_ostream &operator<<(ORB_ostream &stream, const PIObject &record)
{
    if (stream.ok()) stream << record.obid_ << record.copiedFrom_ << record.state_;
    return stream;
}

MemRecStream &operator>>(MemRecStream &stream, PIObject &record)
{
    if (stream.ORB_istream::ok()) stream >> record.obid_ >> record.copiedFrom_ >> record.state_;
    return stream;
}

}  // namespace pim
