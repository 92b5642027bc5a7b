#pragma once

namespace pim {

// An owned, resizable array of untyped pointer slots: the storage under CompactList. It owns the
// array, never what the slots point to.
class FlexibleArray {
public:
    explicit FlexibleArray(int capacity = 0);
    FlexibleArray(const FlexibleArray &other);
    FlexibleArray &operator=(const FlexibleArray &other);
    ~FlexibleArray();

    unsigned capacity() const { return capacity_; }

    void fill(void *value);
    // Slots beyond the old capacity become null; 0 frees the array.
    void resize(unsigned n);

    // Misuse of an index and exhausted memory are programming errors the program cannot continue
    // from: both print a fixed line on stderr and abort.
    [[noreturn]] static void indexError();
    [[noreturn]] static void allocFailed();

protected:
    void **data_ = nullptr;
    unsigned capacity_ = 0;
};

}  // namespace pim
