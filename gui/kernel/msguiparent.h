#pragma once

// The holder of child dialog elements: the application, every dialog, the main window and
// every layout container. The child list never owns its elements (the widget tree does); the
// parent's window is the widget in which the children's widgets live.

#include "foundation/rtti.h"
#include "foundation/containers/vtlist.h"

class QWidget;

namespace pim {

class MsDlgElement;

class MsGuiParent : public virtual RTTI {
public:
    MsGuiParent() = default;
    MsGuiParent(const MsGuiParent &) = delete;
    MsGuiParent &operator=(const MsGuiParent &) = delete;
    // Clears each child's parent link, from the last child to the first.
    ~MsGuiParent() override;

    void *castTo(const std::type_info &type) override;

    virtual void addChild(MsDlgElement *element);
    virtual void removeChild(MsDlgElement *element);
    // Passes an integer up the chain of parents; the top levels store it.
    virtual void setValue(int value) = 0;
    // Lays the children out inside the window; containers override it.
    virtual void layoutChildren() {}
    // Recomputes the natural size from the children when the layout is marked as needed.
    virtual void updateNaturalSize() {}

    const VtList<MsDlgElement> &children() const { return children_; }
    int indexOfChild(const MsDlgElement *element) const;
    // Moves the element to the position (clipped to the list) and returns its former index;
    // -1 and no change when it is no child.
    int moveChild(MsDlgElement *element, int position);

    bool layoutNeeded() const { return layoutNeeded_; }
    void setLayoutNeeded(bool needed) { layoutNeeded_ = needed; }
    QWidget *window() const { return window_; }
    void setWindow(QWidget *window) { window_ = window; }

    // Whether the parent's window exists: elements made inside it are set up at once.
    virtual bool isSetUp() const = 0;
    // Sets up every child not set up yet, in child order.
    void setUpChildren();

    // Natural sizes bottom-up, then every container's layout top-down, sizes unchanged.
    void refreshNaturalSizes();
    void layOutTree();

    // How the tab walk leaves the end of this parent's children.
    enum class TabScope { Container, NoteBookPage, TopLevel };
    virtual TabScope tabScope() const { return TabScope::TopLevel; }
    // A container's own element; a notebook page's notebook.
    virtual MsDlgElement *tabOwner() { return nullptr; }
    // A top level that wraps to one element (the main window to its client) instead of its
    // own first child; null element and true: wraps to nothing.
    virtual bool wrapsToClient() const { return false; }
    virtual MsDlgElement *tabClient() const { return nullptr; }

private:
    VtList<MsDlgElement> children_;
    QWidget *window_ = nullptr;
    bool layoutNeeded_ = false;

    friend class MsDlgElement;
};

}  // namespace pim
