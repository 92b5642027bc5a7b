#pragma once

// The record of a component of a matrix image: a row or a cell.
//
// Slots: FIComponent's (0 to 10); it adds none. FIRow, FICell and the classes of the matrix
// editor and the print document structure derive from it and rely on this order.
//
// On the wire: FIComponent's fields.

#include "diagram/image/ficomponent.h"
#include "foundation/castmemo.h"

namespace pim {

class FIMatrix;
class MatrixComponent;

class FIMatrixComponent : public FIComponent {
public:
    FIMatrixComponent();
    FIMatrixComponent(const FIMatrixComponent &other);
    FIMatrixComponent(const FIMatrixComponent &deleted, DeletionRecord);
    FIMatrixComponent(FIFileInfo *image, const MatrixComponent &component, int copy);
    FIMatrixComponent(FIFileInfo *image, const String &className, const String &type);
    FIMatrixComponent &operator=(const FIMatrixComponent &other);

    ~FIMatrixComponent() override;
    void *castTo(const std::type_info &type) override;

    // The component's image as a matrix image; null outside one.
    FIMatrix *matrix() const;

private:
    CastMemo<FIMatrix, FIFileInfo> matrix_;
};

}  // namespace pim
