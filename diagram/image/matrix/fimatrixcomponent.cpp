/*
 * Gives row and cell records their common base, which hands construction, copying and assignment
 * on to FIComponent and adds access to the image as a matrix.
 */
#include "diagram/image/matrix/fimatrixcomponent.h"

#include "diagram/image/matrix/fimatrix.h"
#include "repository/content/matrixcomponent.h"

namespace pim {

FIMatrixComponent::FIMatrixComponent() = default;

// The cast memo is not copied: matrix() works from the new record's own fileInfo().
FIMatrixComponent::FIMatrixComponent(const FIMatrixComponent &other) : FIComponent(other) {}

FIMatrixComponent::FIMatrixComponent(const FIMatrixComponent &deleted, DeletionRecord)
    : FIComponent(deleted, deletionRecord)
{}

FIMatrixComponent::FIMatrixComponent(FIFileInfo *image, const MatrixComponent &component, int copy)
    : FIComponent(image, Component(component), copy)
{}

FIMatrixComponent::FIMatrixComponent(FIFileInfo *image, const String &className, const String &type)
    : FIComponent(image, className, type)
{}

FIMatrixComponent &FIMatrixComponent::operator=(const FIMatrixComponent &other)
{
    FIComponent::operator=(other);
    return *this;
}

FIMatrixComponent::~FIMatrixComponent() = default;

void *FIMatrixComponent::castTo(const std::type_info &type)
{
    return castToSelfOr<FIMatrixComponent, FIComponent>(this, type);
}

// Asks for fileInfo() at each call, so callers must test for null whenever the record may stand
// outside a matrix image.
FIMatrix *FIMatrixComponent::matrix() const
{
    return matrix_(fileInfo());
}

}  // namespace pim
