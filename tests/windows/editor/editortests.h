#pragma once

#include "mainwindow/mainwin.h"
#include "userdata/userdatabase.h"
#include "windows/editor/editorwin.h"
#include "windowkit/windowrequests.h"

#include <QCoreApplication>
#include <QList>
#include <QMessageBox>
#include <QStringList>

// What the editor's tests share: the main window's database, the editor
// opened through the registry, and its question boxes answered in the test's
// place.
namespace EditorTests {

inline UserDatabase &db()
{
    return mainWin::instance().userDatabase;
}

inline editorWin &openEditor(EntryKind kind, const QString &verseKey = QString())
{
    WindowRequests::ask<WindowRequest::Editor>(kind, verseKey);
    return editorWin::instance();
}

// Serves the editor request with the main window's database. Every question
// box the editor runs is recorded in asked and answered with the next of
// answers, or cancelled once they have run out.
inline void serve(QStringList &asked, QList<QMessageBox::ButtonRole> &answers)
{
    editorWin::serve([] { return &db(); });
    editorWin::runBox = [&asked, &answers](QMessageBox &box) {
        asked.append(box.text());
        return answers.isEmpty() ? QMessageBox::RejectRole : answers.takeFirst();
    };
}

// Closes the editor without its save prompt; true once it is gone.
inline bool closeEditor()
{
    if (editorWin *w = editorWin::existing())
        w->mModified = false;
    editorWin::closeIfOpen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !editorWin::exists();
}

} // namespace EditorTests
