#pragma once

// One class definition matrix that a class diagram opened, and how far its editing went:
//
//     0 created by this diagram, edited in its image      1 created, released by its image
//     2 an existing matrix, edited in its image           3 existing, released
//     4 finished or failed: nothing to undo
//
// A matrix the diagram created and never saved is removed from the system version again when
// it is finished while released, or when the entry goes while it is still created.

#include "repository/interfaces.h"

namespace pim {

class FIMatrix;

class DiagramInfo {
public:
    enum State : int { createdEdited = 0, createdReleased = 1, existingEdited = 2, existingReleased = 3, finished = 4 };

    // Asks the image to edit the matrix: state 0 or 2 (by `created`), or 4 when the edit failed.
    DiagramInfo(const SystemVersion &systemVersion, const Matrix &matrix, int created, FIMatrix *image);
    DiagramInfo(const DiagramInfo &) = delete;
    DiagramInfo &operator=(const DiagramInfo &) = delete;
    // Unless finished: the image is cleared, and a created matrix removed.
    ~DiagramInfo();

    // The class symbol goes, the diagram stays: the image is cleared and forgotten (0 -> 1, 2 -> 3).
    void release();
    // Only when released: the image edits the matrix again (1 -> 0, 3 -> 2); -1 and state 4 when
    // it cannot. 0, doing nothing, in the other states.
    int reattach(FIMatrix *image);
    // Edited: the image saves (-1, nothing changed, when it cannot) and quits. Created and
    // released: the matrix is removed. Then state 4 and 0.
    int finish();
    int isEdited() const { return state_ == createdEdited || state_ == existingEdited; }
    // A rename gave the matrix's file a new identity.
    void rebind(const Matrix &matrix) { matrix_ = matrix; }

    int state() const { return state_; }
    const Matrix &matrix() const { return matrix_; }
    FIMatrix *image() const { return image_; }

private:
    void removeCreated();

    int state_ = finished;
    SystemVersion systemVersion_;
    Matrix matrix_;
    FIMatrix *image_;  // not owned; null while released
};

}  // namespace pim
