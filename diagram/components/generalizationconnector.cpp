/*
 * Keeps a text on the connector's line in step with a stored property, on top of what
 * EditorConnector draws and prepares. Drawing, updating and deleting all go through one lookup,
 * which passes over a label that is a segment.
 */
#include "diagram/components/generalizationconnector.h"

#include "diagram/components/editorlabel.h"
#include "diagram/components/linkconnector.h"
#include "graphics/grlabeledline.h"
#include "graphics/grtext.h"

namespace pim {

GeneralizationConnector::~GeneralizationConnector()
{
    // The line lets go of the text before it is deleted, so it never points at a dead label.
    if (GrText *text = ownText()) {
        line()->setLabel(nullptr);
        delete text;
    }
}

void *GeneralizationConnector::castTo(const std::type_info &type)
{
    return castToSelfOr<GeneralizationConnector, EditorConnector>(this, type);
}

GrText *GeneralizationConnector::ownText() const
{
    // An EditorLabel is left out, so it is neither deleted, drawn nor overwritten here.
    GrText *text = line()->label();
    return text && !dynamic_cast<EditorLabel *>(text) ? text : nullptr;
}

void GeneralizationConnector::draw()
{
    EditorConnector::draw();
    if (GrText *text = ownText(); text && shown()) text->draw();
}

void GeneralizationConnector::prepare()
{
    EditorConnector::prepare();
    updateStereotype();
}

void GeneralizationConnector::updateStereotype()
{
    if (GrText *text = ownText()) text->setText(LinkConnector::guillemets(getProperty("gen_stereotype")));
}

}  // namespace pim
