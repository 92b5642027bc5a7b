/*
 * Holds one list row's texts, icon names and marks, and passes changes on to the view. The setters
 * store first and then call changed(), which reaches the item model only for a shown row that a
 * view has read. The selection lives in two places: in the view's selection model while the row is
 * shown, and in selectMark_ otherwise. Filtering moves the row in and out of the shown rows but
 * leaves it in objects_.
 */
#include "gui/browsers/msbrowsobject.h"

#include "gui/browsers/browsviewmodel.h"
#include "gui/browsers/msbrowsview.h"

#include <QAbstractItemView>

namespace pim {

MsBrowsObject::MsBrowsObject(MsBrowsView *view) : view_(view)
{
    view_->objects_.append(this);
    view_->showObject(this);
}

MsBrowsObject::~MsBrowsObject()
{
    // The view's destructor clears view_ before it deletes its rows, so nothing of a dying view is
    // touched.
    if (!view_) return;
    view_->objectGone(this);
    if (view_->dropHighlight_ == this) view_->dropHighlight_ = nullptr;
    view_->hideObject(this);
    view_->objects_.remove(this);
}

void *MsBrowsObject::castTo(const std::type_info &type)
{
    return castToSelfOr<MsBrowsObject, RTTI>(this, type);
}

const String &MsBrowsObject::columnText(int subItem) const
{
    static const String empty;
    if (subItem == 0) return label_;
    // With two details, column 2 gives details_[1], while columns 3 and -1 give the shared empty
    // string.
    return subItem > 0 && subItem <= int(details_.size()) ? details_[std::size_t(subItem - 1)] : empty;
}

void MsBrowsObject::changed()
{
    if (shown_ && readByViews_ && view_->hasRows()) view_->itemModel()->rowChanged(view_->rowOf(this));
}

void MsBrowsObject::setLabel(const String &label)
{
    label_ = label;
    changed();
}

void MsBrowsObject::setDetails(const std::vector<String> &details)
{
    details_ = details;
    changed();
}

void MsBrowsObject::setSmallIcon(const String &name)
{
    smallIcon_ = name;
    changed();
}

void MsBrowsObject::setLargeIcon(const String &name)
{
    largeIcon_ = name;
    changed();
}

bool MsBrowsObject::selectState() const
{
    if (!shown_ || !view_->hasRows()) return selectMark_;
    return view_->rowSelected(view_->rowOf(this));
}

void MsBrowsObject::setSelectState(bool selected)
{
    selectMark_ = selected;
    if (shown_ && view_->hasRows()) view_->selectRow(view_->rowOf(this), selected);
}

void MsBrowsObject::setCutState(bool cut)
{
    cutMark_ = cut;
    changed();
}

void MsBrowsObject::setFilteredOutState(bool filteredOut)
{
    if (filteredOut == filteredOut_) return;
    filteredOut_ = filteredOut;
    if (!view_->hasRows()) return;
    if (filteredOut)
        view_->hideObject(this);
    else
        view_->showObject(this);
}

void MsBrowsObject::makeVisible()
{
    if (shown_ && view_->hasRows())
        view_->currentView()->scrollTo(view_->itemModel()->index(view_->rowOf(this), 0),
                                       QAbstractItemView::EnsureVisible);
}

}  // namespace pim
