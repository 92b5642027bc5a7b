/*
 * Adapts the general editor area to collaboration diagrams. A pair of underlined styles lives in
 * the area and is lent by address to the collection, so the colour and font setters update the
 * pair as well as the base. Message tools are translated through a table into a direction and a
 * message type for the collection plus one common symbol; other symbols pass through unchanged.
 */
#include "diagram/editor/areas/codarea.h"

#include "diagram/components/collaboration/codcompcollection.h"
#include "diagram/components/knowledge/checks/codcheck.h"
#include "diagram/components/knowledge/knowledgebuilders.h"

namespace pim {

namespace {

struct CollaborationMessageTool {
    const char *tool;
    const char *direction;
    const char *messageType;
};

constexpr CollaborationMessageTool collaborationMessageTools[] = {
    {"bfsldmsg", "backward", "nested"},       {"ffsldmsg", "forward", "nested"},
    {"bfstkmsg", "backward", "flat"},         {"ffstkmsg", "forward", "flat"},
    {"bhstkmsg", "backward", "asynchronous"}, {"fhstkmsg", "forward", "asynchronous"},
};

}  // namespace

CODArea::CODArea(MsGuiParent *parent, const String &name)
    : EditorArea(parent, name), underlined_(normalStyle(), normalSelectedStyle())
{
    // Members are initialised before this body runs, so the two addresses already refer to
    // finished styles.
    adoptDiagram(std::make_unique<CODCompCollection>(displayResources(), &underlined_.text, &underlined_.selectedText),
                 std::make_unique<CODCheck>(), "cod");
    initCODKnowledge();
}

CODArea::~CODArea()
{
    // Must run here, while underlined_ still exists: the collection was given pointers into it,
    // and members are destroyed after this body but before the base destructor.
    releaseDiagram();
}

void *CODArea::castTo(const std::type_info &type)
{
    return castToSelfOr<CODArea, EditorArea>(this, type);
}

CODCompCollection *CODArea::codCollection() const
{
    return static_cast<CODCompCollection *>(collection());
}

void CODArea::setAreaForeground(const Color &color)
{
    // The pair is changed before the base call, so it already has the new colour during whatever
    // the base does with it.
    underlined_.setForeground(color);
    EditorArea::setAreaForeground(color);
}

void CODArea::setAreaBackground(const Color &color)
{
    underlined_.setBackground(color);
    EditorArea::setAreaBackground(color);
}

void CODArea::setAreaSelectionColor(const Color &color)
{
    underlined_.setSelectionColor(color);
    EditorArea::setAreaSelectionColor(color);
}

void CODArea::setNormalFont(const FontSpec &font)
{
    underlined_.setFont(font);
    EditorArea::setNormalFont(font);
}

void CODArea::setCurrentSymbol(const String &name)
{
    // For example, "ffstkmsg" stores "forward" and "flat" in the collection and then selects
    // "cod_message". A name outside the table leaves the stored direction and type alone.
    for (const CollaborationMessageTool &each : collaborationMessageTools)
        if (name == each.tool) {
            if (CODCompCollection *collaboration = codCollection()) {
                collaboration->newMessageDirection = each.direction;
                collaboration->newMessageType = each.messageType;
            }
            EditorArea::setCurrentSymbol("cod_message");
            return;
        }
    EditorArea::setCurrentSymbol(name);
}

void CODArea::setCurrentStartStereoType(const String &stereotype)
{
    startStereoType_ = stereotype;
    if (CODCompCollection *collaboration = codCollection()) collaboration->newStartStereotype = stereotype;
}

void CODArea::setCurrentEndStereoType(const String &stereotype)
{
    endStereoType_ = stereotype;
    if (CODCompCollection *collaboration = codCollection()) collaboration->newEndStereotype = stereotype;
}

}  // namespace pim
