#pragma once

// An input sequence of records that stay where their owner keeps them: the list holds
// pointers, and travels as an ORB_Sequence of the same records does (an XDR int count, then
// each record in its wire form), so a call sends the records without copying them. The
// records must outlive the call. A record list is only ever sent.

#include "orb/wire/orb_istream.h"
#include "orb/wire/orb_ostream.h"

#include <concepts>
#include <cstdint>
#include <vector>

namespace pim {

template <class T> class ORB_RecordList {
public:
    ORB_RecordList() = default;
    explicit ORB_RecordList(int capacity) { records_.reserve(static_cast<std::size_t>(capacity)); }

    void append(const T &record) { records_.push_back(&record); }
    int count() const { return static_cast<int>(records_.size()); }
    const T &elementAt(int index) const { return *records_[static_cast<std::size_t>(index)]; }

private:
    std::vector<const T *> records_;
};

template <class Stream, class T>
requires std::derived_from<Stream, ORB_ostream> Stream &operator<<(Stream &stream, const ORB_RecordList<T> &list)
{
    if (!stream.ORB_ostream::ok()) return stream;
    stream << static_cast<std::int32_t>(list.count());
    for (int i = 0; i < list.count() && !stream.error(); ++i) stream << list.elementAt(i);
    return stream;
}

// The argument classes decode every type they carry; a record list arriving is bad data.
template <class Stream, class T>
requires std::derived_from<Stream, ORB_istream> Stream &operator>>(Stream &stream, ORB_RecordList<T> &)
{
    stream.setError(ORB_streamBase::badData);
    return stream;
}

}  // namespace pim
