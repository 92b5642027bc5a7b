/*
 * Reports a message in a modal box or, when nobody could answer one, as a single "caption: text"
 * entry on standard error.
 */
#include "gui/kernel/messagebox.h"
#include "gui/kernel/qtstring.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace pim {

bool MessageBox::hasDisplay()
{
    if (!QGuiApplication::instance()) return false;
    QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

void MessageBox::show(const String &caption, const String &text, Icon icon)
{
    if (!hasDisplay()) {
        std::fprintf(stderr, "%s: %s\n", caption.text(), text.text());
        std::fflush(stderr);
        return;
    }
    // Indexed by Icon, so the order must follow the enum: ERROR_ICON is 2 and picks Critical.
    static constexpr QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning, QMessageBox::Critical,
                                                  QMessageBox::Question};
    QMessageBox box(icons[icon], toQString(caption), toQString(text), QMessageBox::Ok);
    box.exec();
}

}  // namespace pim
