/*
 * Serves the buttons beside an entry field by starting a character map or toggling one of two word
 * inserters. Each toggle first tries to close the open inserter, and asks WindowRequests for a new
 * one only when nothing closed and the button was released inside. The callback stored by
 * setInserterComeback is shared by the whole program and runs from handInserterBack.
 */
#include "fieldtools.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "windowkit/windowrequests.h"
#include "windowkit/windowroles.h"
#include "controls/boxlists.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace {

bool startCharacterMap()
{
    for (const char *name : {"gucharmap", "kcharselect"}) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(name));
        // A program that is found but fails to start does not end the search; the next name is
        // tried.
        if (!program.isEmpty() && QProcess::startDetached(program, {}))
            return true;
    }
    return false;
}

std::function<void()> &inserterComeback()
{
    static std::function<void()> comeback;
    return comeback;
}

} // namespace

namespace Titbits {

void showCharPalette(QWidget *field)
{
    if (!startCharacterMap()) {
        auto *box = new BoxLists::Box(QMessageBox::Information, txt::mainWin::kNoCharMap(interfaceLanguage()),
                                      QMessageBox::Ok, field);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
    field->setFocus();
}

bool closeInserterWin()
{
    QWidget *inserter = WordInserterWindow::lastOpen();
    return inserter && inserter->close();
}

void setInserterComeback(std::function<void()> comeback)
{
    inserterComeback() = std::move(comeback);
}

bool handInserterBack()
{
    // close() also returns false when the window refuses to close, and then the comeback must not
    // run.
    if (!closeInserterWin())
        return false;
    if (inserterComeback())
        inserterComeback()();
    return true;
}

void toggleInserter(QLineEdit *field, bool releasedInside)
{
    // The close stands first in the test, so it happens even for a release outside the button.
    if (closeInserterWin() || !releasedInside)
        return;
    WindowRequests::ask<WindowRequest::Inserter>(field);
}

bool closeInserterWinOther()
{
    QWidget *inserter = AncientInserterWindow::lastOpen();
    return inserter && inserter->close();
}

void toggleInserterOther(AncientInserterHost *host, bool releasedInside, bool withKeyboard)
{
    if (closeInserterWinOther() || !releasedInside)
        return;
    WindowRequests::ask<WindowRequest::AncientInserter>(host, withKeyboard);
}

} // namespace Titbits
