#pragma once

namespace pim {

class SingleLinkedListIterator;

struct SingleLink {
    SingleLink *next = nullptr;
    void *item = nullptr;
};

// A singly linked list of untyped, non-null item pointers, for lists that are prepended to or
// shrunk while they are walked. It owns its links, never the items.
class SingleLinkedList {
public:
    SingleLinkedList() = default;
    SingleLinkedList(const SingleLinkedList &other);
    SingleLinkedList &operator=(const SingleLinkedList &other);
    ~SingleLinkedList();

    bool isEmpty() const { return tail_ == nullptr; }

    void clear();
    void prepend(void *item);
    void prependAll(const SingleLinkedList &other);
    void append(void *item);
    void appendAll(const SingleLinkedList &other);
    // The first link holding item; nothing when absent.
    void remove(const void *item);
    // Leaves the iterator on the link before the removed one, so that its next step yields the
    // item that followed the removed one.
    void removeAt(SingleLinkedListIterator &it);
    void *find(const void *item) const;

    // The new items go before the iterator's current link; an iterator that is on no link (not
    // yet stepped, or on the head after its first item was removed) adds them at the end. The
    // iterator stays on its link.
    void insertBefore(SingleLinkedListIterator &it, void *item);
    void insertAllBefore(SingleLinkedListIterator &it, const SingleLinkedList &other);

private:
    friend class SingleLinkedListIterator;

    // Links made for other's items, not yet part of any list; returns the first, sets last.
    static SingleLink *copyChain(const SingleLinkedList &other, SingleLink *&last);
    // Splices the chain first..last in behind the link after.
    void spliceAfter(SingleLink *after, SingleLink *first, SingleLink *last);
    // The link before link, or null when link is not in this list.
    SingleLink *predecessor(const SingleLink *link);
    // Where insertBefore splices: before the iterator's link, else at the end.
    SingleLink *insertionPoint(const SingleLinkedListIterator &it);

    SingleLink head_;
    SingleLink *tail_ = nullptr;
};

// Starts before the first item; each step moves on one link and yields its item. At the end it
// yields null and stays on the last link, so items appended later are still reached.
class SingleLinkedListIterator {
public:
    explicit SingleLinkedListIterator(const SingleLinkedList &list) : list_(&list) {}

    void *next();
    void *operator()() { return next(); }
    void reset() { link_ = nullptr; }

private:
    friend class SingleLinkedList;

    const SingleLinkedList *list_;
    SingleLink *link_ = nullptr;
};

}  // namespace pim
