/*
 * Couples one matrix with the image that edits it and tracks two things in one state: whether the
 * matrix was created for this edit and whether an image holds it. Releasing and reattaching switch
 * only the second, so a created matrix that was never finished can still be removed at the end.
 */
#include "diagram/components/class/diagraminfo.h"

#include "diagram/image/matrix/fimatrix.h"

namespace pim {

DiagramInfo::DiagramInfo(const SystemVersion &systemVersion, const Matrix &matrix, int created, FIMatrix *image)
    : systemVersion_(systemVersion), matrix_(matrix), image_(image)
{
    if (image_ && image_->edit(matrix_) == 0) state_ = created ? createdEdited : existingEdited;
}

DiagramInfo::~DiagramInfo()
{
    if (state_ == finished) return;
    if (image_) image_->clear();
    if (state_ == createdEdited || state_ == createdReleased) removeCreated();
}

void DiagramInfo::release()
{
    if (!isEdited()) return;
    state_ = state_ == createdEdited ? createdReleased : existingReleased;
    if (image_) image_->clear();
    image_ = nullptr;
}

int DiagramInfo::reattach(FIMatrix *image)
{
    // An entry that is not released is left alone and still gives 0, so a caller must check for
    // finished itself.
    if (state_ != createdReleased && state_ != existingReleased) return 0;
    if (!image || image->edit(matrix_) != 0) {
        state_ = finished;
        return -1;
    }
    image_ = image;
    state_ = state_ == createdReleased ? createdEdited : existingEdited;
    return 0;
}

int DiagramInfo::finish()
{
    if (isEdited()) {
        // On a failed save the state stays edited, so finishing can be tried again.
        if (image_->save() != 0) return -1;
        image_->quit();
    } else if (state_ == createdReleased) {
        removeCreated();
    }
    state_ = finished;
    return 0;
}

void DiagramInfo::removeCreated()
{
    if (!systemVersion_.isNull()) systemVersion_->remove(FileVersion(matrix_));
}

}  // namespace pim
