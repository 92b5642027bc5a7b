/*
 * Keeps a column's title, width and place in step with the view that shows it. Until the column is
 * inserted the setters for title and width only store their values; after that they also reach the
 * view's column at index(). A change in the order of headers reads the widths, changes the list
 * and then rebuilds the columns.
 */
#include "gui/browsers/msbrowsheader.h"

#include "gui/browsers/browsviewmodel.h"
#include "gui/browsers/msbrowsview.h"
#include "gui/layout/textmetrics.h"

#include <QTreeView>

namespace pim {

MsBrowsHeader::MsBrowsHeader(MsBrowsView *view) : view_(view)
{
    view_->headers_.append(this);
    if (view_->hasRows()) view_->insertColumn(this, view_->headers_.count() - 1);
}

MsBrowsHeader::~MsBrowsHeader()
{
    if (!view_) return;
    // Widths are read while the list still matches the view's columns, because width() finds its
    // column through index().
    if (inserted_ && view_->hasRows()) view_->refreshWidths();
    view_->headers_.remove(this);
    if (inserted_ && view_->hasRows()) view_->rebuildColumns();
}

void *MsBrowsHeader::castTo(const std::type_info &type)
{
    return castToSelfOr<MsBrowsHeader, RTTI>(this, type);
}

void MsBrowsHeader::setLabel(const String &label)
{
    label_ = label;
    if (inserted_ && view_ && view_->hasRows())
        emit view_->itemModel()->headerDataChanged(Qt::Horizontal, index(), index());
}

int MsBrowsHeader::width() const
{
    // Pixels become whole characters, rounded down: 100 pixels at 7 per character give 14. Without
    // a column to measure, the last stored width is the answer.
    if (inserted_ && view_ && view_->hasRows() && view_->inDetailMode() && view_->charWidth() > 0)
        widthChars_ = view_->detailView()->columnWidth(index()) / view_->charWidth();
    return widthChars_;
}

void MsBrowsHeader::setWidth(int characters)
{
    widthChars_ = characters;
    // The 64-bit product cannot overflow before clampedPixels() brings it into range.
    if (inserted_ && view_ && view_->hasRows() && view_->inDetailMode())
        view_->detailView()->setColumnWidth(index(), clampedPixels(1LL * characters * view_->charWidth()));
}

int MsBrowsHeader::index() const
{
    return view_ ? view_->headers_.indexOf(this) : -1;
}

void MsBrowsHeader::setIndex(int position)
{
    if (!inserted_ || !view_ || !view_->hasRows()) return;
    VtList<MsBrowsHeader> &headers = view_->headers_;
    if (position < 0 || position >= headers.count()) position = headers.count() - 1;
    if (position == index()) return;
    view_->refreshWidths();
    // The position counts after the removal, so it is the final index: moving A to 2 in A B C
    // gives B C A.
    headers.remove(this);
    headers.insertAt(position, this);
    view_->rebuildColumns();
}

}  // namespace pim
