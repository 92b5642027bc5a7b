/*
 * Keeps one entry per class name and decides, when a symbol asks to edit a class, whether to take
 * up a held entry or to find or create the matrix in the system version. Finishing, clearing or
 * overwriting an entry destroys it, and pointers handed out earlier end with it. The system
 * version must be set before a new entry can be opened, while read-only display needs no entry and
 * searches several places.
 */
#include "diagram/components/class/diagramcollection.h"

#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/class/diagraminfo.h"
#include "diagram/image/matrix/fimatrix.h"
#include "foundation/messages/exceptionhandler.h"
#include "repository/content/levelcontext.h"

namespace pim {

namespace {

// The item scope a class's matrix is created with: classes live in the phase.
constexpr int classScopePhase = 1;

std::string keyOf(const String &className)
{
    return std::string(className.view());
}

}  // namespace

DiagramCollection::DiagramCollection(const String &fileType, const String &itemType)
    : fileType_(fileType), itemType_(itemType)
{
    if (LevelContext *context = LevelContext::global()) phaseVersion_ = context->currentPhase();
}

DiagramCollection::~DiagramCollection() = default;

void DiagramCollection::report(int number, const String &className)
{
    ExceptionHandler::current()->raise(MESSAGE, number) << className << fileType_;
}

DiagramInfo *DiagramCollection::editMatrix(FIMatrix *image, const String &className)
{
    if (findInfo(className)) return reattachInfo(image, className);
    return openInfo(image, className);
}

DiagramInfo *DiagramCollection::reattachInfo(FIMatrix *image, const String &className)
{
    DiagramInfo *info = findInfo(className);
    if (info->isEdited()) {
        ExceptionHandler::current()->raise(ERROR, componentmessages::definitionAlreadyEdited) << className;
        return nullptr;
    }
    // An entry that edits nothing would take the symbol's edits and drop them at the save.
    if (info->reattach(image) != 0 || info->state() == DiagramInfo::finished) {
        // A failed reattach leaves the entry finished, so its destructor neither clears an image
        // nor removes the matrix.
        matrices_.erase(keyOf(className));
        return nullptr;
    }
    report(componentmessages::definitionFound, className);
    return info;
}

DiagramInfo *DiagramCollection::openInfo(FIMatrix *image, const String &className)
{
    if (systemVersion_.isNull()) return nullptr;
    Matrix matrix = findMatrix(systemVersion_, className);
    // Remembered in the entry, because only a matrix created here is removed again when its edit
    // is abandoned.
    const int created = matrix.isNull() ? 1 : 0;
    if (created) {
        matrix = Matrix(ORB_object(systemVersion_->createFileVersion(className, itemType_, classScopePhase, fileType_,
                                                                     File::matrix, configVersion_)));
        if (matrix.isNull()) return nullptr;
    }
    report(created ? componentmessages::definitionCreated : componentmessages::definitionFound, className);
    auto info = std::make_unique<DiagramInfo>(systemVersion_, matrix, created, image);
    // The constructor reports a refused edit only through the state; such an entry is dropped here
    // and never enters the map.
    if (info->state() == DiagramInfo::finished) return nullptr;
    DiagramInfo *opened = info.get();
    addInfo(className, std::move(info));
    return opened;
}

Matrix DiagramCollection::findMatrix(const SystemVersion &holder, const String &className)
{
    if (holder.isNull()) return Matrix();
    return Matrix(ORB_object(holder->findFileVersion(className, fileType_)));
}

Matrix DiagramCollection::declaredMatrix(const String &className)
{
    if (phaseVersion_.isNull()) return Matrix();
    const WorkItem declaration = phaseVersion_->findDefinition(className, itemType_, configVersion_);
    if (declaration.isNull()) return Matrix();
    // The owner of the declaration is taken as the system to search, so a class declared in
    // another system can still be shown.
    return findMatrix(SystemVersion(ORB_object(declaration->owner())), className);
}

int DiagramCollection::loadMatrix(FIMatrix *image, const String &className)
{
    Matrix matrix;
    // The held matrix comes first, then the diagram's own system, then the declaring one; each
    // later step runs only while nothing was found.
    if (const DiagramInfo *info = findInfo(className)) matrix = info->matrix();
    if (matrix.isNull()) matrix = findMatrix(systemVersion_, className);
    if (matrix.isNull()) matrix = declaredMatrix(className);
    if (matrix.isNull()) {
        image->clear();
        return 0;
    }
    return image->load(matrix);
}

int DiagramCollection::finishMatrix(DiagramInfo *info)
{
    if (info->finish() != 0) return -1;
    for (auto entry = matrices_.begin(); entry != matrices_.end(); ++entry) {
        if (entry->second.get() == info) {
            // Destroys the info, so the caller's pointer is invalid from here on; the break is
            // needed because the erase also invalidates the iterator.
            matrices_.erase(entry);
            break;
        }
    }
    return 0;
}

void DiagramCollection::addInfo(const String &className, std::unique_ptr<DiagramInfo> info)
{
    // An entry already held under this name is destroyed, which clears its image and removes a
    // matrix it created but never finished.
    matrices_[keyOf(className)] = std::move(info);
}

std::unique_ptr<DiagramInfo> DiagramCollection::removeInfo(const String &className)
{
    const auto found = matrices_.find(keyOf(className));
    if (found == matrices_.end()) return nullptr;
    std::unique_ptr<DiagramInfo> removed = std::move(found->second);
    matrices_.erase(found);
    return removed;
}

void DiagramCollection::clearMatrices()
{
    // Nothing is saved here: unfinished entries clear their images, and matrices created for them
    // are removed.
    matrices_.clear();
}

void DiagramCollection::renameInfo(const DiagramInfo *info, const String &className)
{
    const std::string key = keyOf(className);
    // Another class's entry under the name stays: its symbol still holds it.
    if (matrices_.contains(key)) return;
    for (auto entry = matrices_.begin(); entry != matrices_.end(); ++entry) {
        if (entry->second.get() != info) continue;
        // Ownership is taken out before the erase, which would otherwise destroy the info that is
        // being moved.
        std::unique_ptr<DiagramInfo> moved = std::move(entry->second);
        matrices_.erase(entry);
        matrices_[key] = std::move(moved);
        return;
    }
}

DiagramInfo *DiagramCollection::findInfo(const String &className) const
{
    const auto found = matrices_.find(keyOf(className));
    return found == matrices_.end() ? nullptr : found->second.get();
}

void DiagramCollection::appendOpenMatrices(ORB_Sequence<Diagram> &files) const
{
    // Released entries are left out, as no image edits their matrices; writing at the current
    // count appends.
    for (const auto &[name, info] : matrices_)
        if (info->isEdited()) files.elementAt(files.count(), 1) = Diagram(info->matrix());
}

}  // namespace pim
