/*
 * Keeps a chain of links behind an embedded head link, so the first item is inserted and removed
 * like the others. Insertions build their new links first and pass them to spliceAfter; removals
 * unlink behind a predecessor. Both keep tail_ on the last link, or null when the list is empty.
 * Iterators point straight at links, so one whose link goes through remove or clear must be reset
 * before it steps again.
 */
#include "foundation/containers/singlelinkedlist.h"

namespace pim {

SingleLinkedList::SingleLinkedList(const SingleLinkedList &other)
{
    appendAll(other);
}

SingleLinkedList &SingleLinkedList::operator=(const SingleLinkedList &other)
{
    if (this != &other) {
        clear();
        appendAll(other);
    }
    return *this;
}

SingleLinkedList::~SingleLinkedList()
{
    clear();
}

void SingleLinkedList::clear()
{
    SingleLink *link = head_.next;
    while (link) {
        SingleLink *next = link->next;
        delete link;
        link = next;
    }
    head_.next = nullptr;
    tail_ = nullptr;
}

SingleLink *SingleLinkedList::copyChain(const SingleLinkedList &other, SingleLink *&last)
{
    SingleLink *first = nullptr;
    last = nullptr;
    for (const SingleLink *link = other.head_.next; link; link = link->next) {
        auto copy = new SingleLink{nullptr, link->item};
        if (last)
            last->next = copy;
        else
            first = copy;
        last = copy;
    }
    return first;
}

void SingleLinkedList::spliceAfter(SingleLink *after, SingleLink *first, SingleLink *last)
{
    // An empty chain has a null last as well, which the next line would dereference.
    if (!first) return;
    last->next = after->next;
    after->next = first;
    // With [a], prepending leaves tail_ on a, while appending moves it to the new link.
    if (tail_ == nullptr || after == tail_) tail_ = last;
}

SingleLink *SingleLinkedList::predecessor(const SingleLink *link)
{
    SingleLink *previous = &head_;
    while (previous->next && previous->next != link) previous = previous->next;
    return previous->next == link ? previous : nullptr;
}

void SingleLinkedList::prepend(void *item)
{
    auto link = new SingleLink{nullptr, item};
    spliceAfter(&head_, link, link);
}

void SingleLinkedList::prependAll(const SingleLinkedList &other)
{
    SingleLink *last;
    SingleLink *first = copyChain(other, last);
    spliceAfter(&head_, first, last);
}

void SingleLinkedList::append(void *item)
{
    auto link = new SingleLink{nullptr, item};
    spliceAfter(tail_ ? tail_ : &head_, link, link);
}

void SingleLinkedList::appendAll(const SingleLinkedList &other)
{
    SingleLink *last;
    // The copy is complete before the splice, so appending a list to itself ends: [a, b] becomes
    // [a, b, a, b].
    SingleLink *first = copyChain(other, last);
    spliceAfter(tail_ ? tail_ : &head_, first, last);
}

void SingleLinkedList::remove(const void *item)
{
    for (SingleLink *previous = &head_; previous->next; previous = previous->next) {
        SingleLink *link = previous->next;
        if (link->item == item) {
            previous->next = link->next;
            // Null rather than &head_ once the last item goes, since isEmpty tests tail_.
            if (tail_ == link) tail_ = previous == &head_ ? nullptr : previous;
            delete link;
            return;
        }
    }
}

void SingleLinkedList::removeAt(SingleLinkedListIterator &it)
{
    SingleLink *link = it.link_;
    if (!link || link == &head_) return;
    SingleLink *previous = predecessor(link);
    if (!previous) return;
    previous->next = link->next;
    if (tail_ == link) tail_ = previous == &head_ ? nullptr : previous;
    delete link;
    // May be &head_ when the first item went; next then yields the new first item, and a second
    // removeAt does nothing. In [a, b, c] on b, it moves to a and next yields c.
    it.link_ = previous;
}

void *SingleLinkedList::find(const void *item) const
{
    for (const SingleLink *link = head_.next; link; link = link->next) {
        if (link->item == item) return link->item;
    }
    return nullptr;
}

SingleLink *SingleLinkedList::insertionPoint(const SingleLinkedListIterator &it)
{
    // Links know only their successor, so this walks from the head; a link not found here falls
    // through to the end.
    SingleLink *previous = it.link_ && it.link_ != &head_ ? predecessor(it.link_) : nullptr;
    if (previous) return previous;
    return tail_ ? tail_ : &head_;
}

void SingleLinkedList::insertBefore(SingleLinkedListIterator &it, void *item)
{
    auto link = new SingleLink{nullptr, item};
    spliceAfter(insertionPoint(it), link, link);
}

void SingleLinkedList::insertAllBefore(SingleLinkedListIterator &it, const SingleLinkedList &other)
{
    SingleLink *last;
    SingleLink *first = copyChain(other, last);
    spliceAfter(insertionPoint(it), first, last);
}

void *SingleLinkedListIterator::next()
{
    SingleLink *following = link_ ? link_->next : list_->head_.next;
    if (!following) return nullptr;
    link_ = following;
    return following->item;
}

}  // namespace pim
