#pragma once

// A fixed-length array of int that carries its count in its first element, so that it can be
// handed around as one pointer-sized value: data()[0] is the count, data()[1..count] the
// elements (not initialised by the constructor).

#include <memory>

namespace pim {

class IntArray {
public:
    explicit IntArray(int count);
    IntArray(const IntArray &other);
    IntArray &operator=(const IntArray &other);
    ~IntArray();

    int count() const { return data_[0]; }
    int *data() { return data_.get(); }
    const int *data() const { return data_.get(); }
    int &operator[](int index) { return data_[index + 1]; }
    int operator[](int index) const { return data_[index + 1]; }

private:
    std::unique_ptr<int[]> data_;
};

}  // namespace pim
