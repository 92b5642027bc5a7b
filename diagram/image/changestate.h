#pragma once

// The change state that every record of a file image (FIObject) and of a property information
// (PIObject) carries, and the rule by which a record enters and leaves its owner's change list.
// The values travel on the wire as ints.

#include <cstdint>

namespace pim {

// The tag of the constructors that make the deletion record of a record.
struct DeletionRecord {};
inline constexpr DeletionRecord deletionRecord{};

class ChangeState {
public:
    enum : std::int32_t {
        Unchanged = 0,  // mirrors the stored object as loaded or as last saved
        New = 1,  // made in the owner (or copied into it) and not yet saved
        Deleted = 2,  // a deletion record: the stored object is to be deleted
        Changed = 3,  // a stored object whose persistent fields were changed
    };

    enum class ListStep { stay, enter, leave };

    // The change-list rule. A record enters its change list when it leaves Unchanged and stays
    // there, once, whatever else changes; a New record stays New until it is saved. A record set
    // back to Unchanged leaves the list, so that what was taken back (a new label emptied before
    // it was saved) is neither sent nor committed. Stores `next` in `state` as the rule says and
    // answers what becomes of the record's entry in its list.
    static ListStep move(std::int32_t &state, int next)
    {
        if (next == state) return ListStep::stay;
        if (state == Unchanged) {
            state = next;
            return ListStep::enter;
        }
        if (state == New && next != Unchanged) return ListStep::stay;
        state = next;
        return next == Unchanged ? ListStep::leave : ListStep::stay;
    }
};

}  // namespace pim
