#pragma once

// A top-level window for the browser tests: elements made in it are set up when it opens, and
// laid out side by side; nodes, rows and headers count what reached their hooks.

#include "gui/browsers/msbrowsheader.h"
#include "gui/browsers/msbrowsnode.h"
#include "gui/browsers/msbrowsobject.h"
#include "gui/browsers/msbrowstree.h"
#include "gui/browsers/msbrowsview.h"
#include "gui/tests/testapplication.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <functional>
#include <string>

namespace pim {

class BrowserHost : public QWidget, public MsGuiParent {
public:
    // The application comes before the first widget.
    BrowserHost() : QWidget((testApplication(), nullptr))
    {
        setWindow(this);
        resize(460, 240);
    }
    void setValue(int) override {}
    bool isSetUp() const override { return open_; }
    // Sets the elements up, places them (200 x 200 each, side by side) and shows the window.
    void open()
    {
        open_ = true;
        setUpChildren();
        int x = 0;
        for (MsDlgElement *child : MsGuiParent::children()) {
            child->window()->setGeometry(x, 0, 200, 200);
            x += 210;
        }
        show();
        activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
    }

private:
    bool open_ = false;
};

class CountingNode : public MsBrowsNode {
public:
    using MsBrowsNode::MsBrowsNode;
    void folded() override { ++foldCount; }
    void unFolded() override
    {
        ++unFoldCount;
        if (onUnFolded) onUnFolded(this);
    }
    void activated() override { ++activateCount; }
    void selected() override { ++selectCount; }
    int convert(const MsTfrFormat &, String &text) override
    {
        text = label();
        return 0;
    }
    std::function<void(CountingNode *)> onUnFolded;
    int foldCount = 0, unFoldCount = 0, activateCount = 0, selectCount = 0;
};

// What reached a drop hook: the text and the neighbours' labels, "-" for none.
struct DropRecord {
    std::string text, first, second;
    int startedHere = -1;
    template <class T> void take(const String &data, int here, T *one, T *other)
    {
        text = data.text();
        startedHere = here;
        first = one ? one->label().text() : "-";
        second = other ? other->label().text() : "-";
    }
};

class CountingTree : public MsBrowsTree {
public:
    using MsBrowsTree::MsBrowsTree;
    void selectionChanged() override { ++changes; }
    int convert(const MsTfrFormat &, String &) override { return -1; }
    void drop(MsTfrFormat &, const String &text, int here, MsBrowsNode *upper, MsBrowsNode *lower) override
    {
        dropped.take(text, here, upper, lower);
    }
    int changes = 0;
    DropRecord dropped;
};

class CountingView : public MsBrowsView {
public:
    using MsBrowsView::MsBrowsView;
    void selectionChanged() override { ++changes; }
    int convert(const MsTfrFormat &, String &text) override
    {
        text = "several";
        return 0;
    }
    void drop(MsTfrFormat &, const String &text, int here, MsBrowsObject *before, MsBrowsObject *after) override
    {
        dropped.take(text, here, before, after);
    }
    int changes = 0;
    DropRecord dropped;
};

class CountingObject : public MsBrowsObject {
public:
    CountingObject(MsBrowsView *view, const char *label) : MsBrowsObject(view) { setLabel(label); }
    void activated() override { ++activateCount; }
    void selected() override { ++selectCount; }
    int convert(const MsTfrFormat &, String &text) override
    {
        text = label();
        return 0;
    }
    int activateCount = 0, selectCount = 0;
};

}  // namespace pim
