/*
 * Adapts the general editor area to the "etd" kind. The area owns two pens and a pair of
 * underlined styles and lends them by address to its collection, so its setters keep them in step
 * with the area's colours and font. Four message tools share one symbol and differ only in the
 * message type set on the collection.
 */
#include "diagram/editor/areas/etdarea.h"

#include "diagram/components/knowledge/checks/etdcheck.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/sequence/etdcompcollection.h"

namespace pim {

namespace {

struct MessageTool {
    const char *tool;
    const char *messageType;
};

// "etd_event" is both a tool and the shared symbol; without its own row, choosing it would keep
// the type of the previous message tool.
constexpr MessageTool messageTools[] = {
    {"etd_event", "nested"},
    {"etd_flat", "flat"},
    {"etd_async", "asynchronous"},
    {"etd_return", "return"},
};

}  // namespace

ETDArea::ETDArea(MsGuiParent *parent, const String &name)
    : EditorArea(parent, name), widePen_(0, 3, areaForeground()), mediumPen_(0, 2, areaForeground()),
      underlined_(normalStyle(), normalSelectedStyle())
{
    adoptDiagram(std::make_unique<ETDCompCollection>(displayResources(), &underlined_.text, &underlined_.selectedText,
                                                     &widePen_, &mediumPen_),
                 std::make_unique<ETDCheck>(), "etd");
    initETDKnowledge();
}

ETDArea::~ETDArea()
{
    // The pens and styles lent to the collection are destroyed after this body, so the diagram has
    // to be released first.
    releaseDiagram();
}

void *ETDArea::castTo(const std::type_info &type)
{
    return castToSelfOr<ETDArea, EditorArea>(this, type);
}

ETDCompCollection *ETDArea::etdCollection() const
{
    return static_cast<ETDCompCollection *>(collection());
}

void ETDArea::setAreaForeground(const Color &color)
{
    underlined_.setForeground(color);
    // The pens took their colour at construction, so a later change has to be written into both.
    widePen_.color = mediumPen_.color = color;
    EditorArea::setAreaForeground(color);
}

void ETDArea::setAreaBackground(const Color &color)
{
    underlined_.setBackground(color);
    EditorArea::setAreaBackground(color);
}

void ETDArea::setAreaSelectionColor(const Color &color)
{
    underlined_.setSelectionColor(color);
    EditorArea::setAreaSelectionColor(color);
}

void ETDArea::setNormalFont(const FontSpec &font)
{
    underlined_.setFont(font);
    EditorArea::setNormalFont(font);
}

void ETDArea::setCurrentSymbol(const String &name)
{
    for (const MessageTool &each : messageTools)
        if (name == each.tool) {
            // "etd_return", for instance, sets the type "return" and then selects "etd_event".
            // Without a collection the symbol is still selected.
            if (ETDCompCollection *sequence = etdCollection()) sequence->setNewMessageType(each.messageType);
            EditorArea::setCurrentSymbol("etd_event");
            return;
        }
    EditorArea::setCurrentSymbol(name);
}

}  // namespace pim
