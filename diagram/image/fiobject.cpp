/*
 * Gives each record its identity and change state and decides whether its destruction must be
 * reported. Identities come from the repository object itself or are generated with the diagram's
 * placement data. The link to the image is what ties a record to change tracking: copies and
 * deletion records have none, so destroying them leaves no further deletion record.
 */
#include "diagram/image/fiobject.h"

#include "diagram/image/fifileinfo.h"
#include "diagram/image/handleidentity.h"
#include "orb/wire/memrecstream.h"
#include "orb/wire/wireblock.h"
#include "repository/content/diagram.h"
#include "repository/model/repositoryobject.h"

namespace pim {

namespace {

// The identity of the image's diagram, whose implementation id and user data new identities take.
OBID diagramIdentity(FIFileInfo *image)
{
    if (!image) return OBID();
    return identityOf(image->diagram());
}

}  // namespace

FIObject::FIObject() = default;

FIObject::FIObject(const FIObject &other) : obid_(other.obid_), copiedFrom_(other.copiedFrom_), state_(other.state_) {}

// Deleted together with a null image is exactly what isDeletionRecord tests.
FIObject::FIObject(const FIObject &deleted, DeletionRecord)
    : obid_(deleted.obid_), copiedFrom_(deleted.copiedFrom_), state_(Deleted)
{}

FIObject::FIObject(FIFileInfo *image, const RepositoryObject &object, int copy) : fileInfo_(image)
{
    const OBID id = identityOf(object);
    if (!copy) {
        obid_ = id;
        return;
    }
    const OBID diagram = diagramIdentity(image);
    copiedFrom_ = id;
    // The class name comes from the source object, the placement from the diagram. copiedFrom_
    // keeps the source's identity so that matches still finds the copy by it.
    obid_ = OBID::generate(id.className(), diagram.implementationId(), diagram.userData());
    state_ = New;
}

FIObject::FIObject(FIFileInfo *image, const String &className) : state_(New), fileInfo_(image)
{
    const OBID diagram = diagramIdentity(image);
    // With a nil diagram identity no identity is generated, though the record is New all the same.
    if (!(diagram == OBID::nil)) obid_ = OBID::generate(className, diagram.implementationId(), diagram.userData());
}

FIObject &FIObject::operator=(const FIObject &other)
{
    if (this == &other) return *this;
    obid_ = other.obid_;
    copiedFrom_ = other.copiedFrom_;
    state_ = other.state_;
    fileInfo_ = nullptr;
    return *this;
}

FIObject::~FIObject() = default;

void FIObject::setState(int state)
{
    state_ = state;
}

bool FIObject::leavesDeletionRecord() const
{
    // A New record is unknown to the repository, and clearing an image deletes nothing there.
    return fileInfo_ && !fileInfo_->clearing() && state_ != New;
}

// Every record of a save begins so: its fields go in one piece where the buffer has room.
ORB_ostream &operator<<(ORB_ostream &stream, const FIObject &record)
{
    constexpr std::uint64_t stateSize = 4;
    // The room asked for must equal what the block writes: both identities and four bytes of
    // state. The fallback writes the same fields in the same order.
    if (char *room = stream.takeRoom(record.obid_.wireSize() + record.copiedFrom_.wireSize() + stateSize)) {
        WireBlock block(room);
        record.obid_.writeTo(block);
        record.copiedFrom_.writeTo(block);
        block.word(record.state_);
        return stream;
    }
    if (stream.ok()) stream << record.obid_ << record.copiedFrom_ << record.state_;
    return stream;
}

MemRecStream &operator>>(MemRecStream &stream, FIObject &record)
{
    if (stream.ORB_istream::ok()) stream >> record.obid_ >> record.copiedFrom_ >> record.state_;
    return stream;
}

}  // namespace pim
