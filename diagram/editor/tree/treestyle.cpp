/*
 * Builds the look of a version tree from configuration variables and hands each colour to all the
 * attributes that share it. fromSettings reads a variable through setting, turns its text into a
 * font or colour, and lets the three setters spread the shared colours; the selection and node
 * brushes take theirs directly.
 */
#include "diagram/editor/tree/treestyle.h"

#include "foundation/configuration/q5environment.h"

namespace pim {

namespace {

String setting(const char *variable)
{
    // A variable that is not found gives an empty string, which then goes to FontSpec or Color
    // like any other value.
    Q5Var *found = Q5Environment::current()->find(variable, "vb");
    return found ? found->value() : String();
}

Color colorSetting(const char *variable)
{
    return Color(setting(variable));
}

}  // namespace

TreeStyle TreeStyle::fromSettings()
{
    TreeStyle style;
    style.fontA.font = FontSpec(setting("Q5_font_bold"));
    style.fontB.font = FontSpec(setting("Q5_font"));
    style.setForeground(colorSetting("Q5_fg"));
    style.setBackground(colorSetting("Q5_bg"));
    style.setMergeColor(colorSetting("Q5_merge_color"));
    style.selectionBrush.color = colorSetting("Q5_sel_color");
    style.secondSelectionBrush.color = colorSetting("Q5_selsecond_color");
    style.nodeBrush.color = colorSetting("Q5_node_color");
    return style;
}

// The pointer leads into this style, so it is valid only while the style lives and stays where it
// is.
const Pen *TreeStyle::outlineOf(int state) const
{
    if (state == 1) return &dashedPen;
    if (state == 2) return &thickPen;
    return &outlinePen;
}

void TreeStyle::setForeground(const Color &color)
{
    fontA.foreground = color;
    fontB.foreground = color;
    outlinePen.color = color;
    dashedPen.color = color;
    thickPen.color = color;
    foregroundBrush.color = color;
}

void TreeStyle::setBackground(const Color &color)
{
    fontA.background = color;
    fontB.background = color;
    backgroundBrush.color = color;
}

void TreeStyle::setMergeColor(const Color &color)
{
    mergePen.color = color;
    mergeBrush.color = color;
}

}  // namespace pim
