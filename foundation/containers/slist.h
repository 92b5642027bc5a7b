/*
 * Gives the untyped linked list and its iterator element types by casting at the boundary. The
 * work, the links and the iterator's position all stay in the base classes, so the rules for
 * removing or inserting during a walk are theirs.
 */
#pragma once

#include "foundation/containers/singlelinkedlist.h"

#include <type_traits>

namespace pim {

// Declared ahead because SList's signatures name it; its conversion to the base iterator is needed
// only when those methods are instantiated.
template <class T> class SListIter;

// The typed face of SingleLinkedList: a linked list of non-null T pointers it does not own.
template <class T> class SList : public SingleLinkedList {
public:
    void prepend(T *item) { SingleLinkedList::prepend(untyped(item)); }
    void prependAll(const SList &other) { SingleLinkedList::prependAll(other); }
    void append(T *item) { SingleLinkedList::append(untyped(item)); }
    void appendAll(const SList &other) { SingleLinkedList::appendAll(other); }
    void remove(const T *item) { SingleLinkedList::remove(item); }
    void removeAt(SListIter<T> &it) { SingleLinkedList::removeAt(it); }
    T *find(const T *item) const { return static_cast<T *>(SingleLinkedList::find(item)); }
    void insertBefore(SListIter<T> &it, T *item) { SingleLinkedList::insertBefore(it, untyped(item)); }
    void insertAllBefore(SListIter<T> &it, const SList &other) { SingleLinkedList::insertAllBefore(it, other); }

private:
    static void *untyped(T *p) { return const_cast<std::remove_const_t<T> *>(p); }
};

template <class T> class SListIter : public SingleLinkedListIterator {
public:
    explicit SListIter(const SList<T> &list) : SingleLinkedListIterator(list) {}

    T *next() { return static_cast<T *>(SingleLinkedListIterator::next()); }
    // Redefined because the inherited operator would return void *.
    T *operator()() { return next(); }
};

}  // namespace pim
