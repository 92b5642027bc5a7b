#pragma once

namespace pim {

// The base of objects that are shared by counted references. A holder increments the count
// when it takes a reference and calls release() when it lets go; the release that brings the
// count from 1 to 0 deletes the object. An object whose count never rose is deleted by its
// owner like any other.
class RefCounted {
public:
    RefCounted() = default;
    // A copy is a new object: nobody holds it yet.
    RefCounted(const RefCounted &) {}
    RefCounted &operator=(const RefCounted &) { return *this; }
    virtual ~RefCounted() = default;

    int count() const { return count_; }
    void addReference() { ++count_; }
    void release();

protected:
    // Runs just before the last release deletes the object.
    virtual void lastReleased() {}

private:
    int count_ = 0;
};

}  // namespace pim
