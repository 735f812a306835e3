#pragma once

#include <QMessageBox>

class QString;

// A box whose explanation is a list of any length (the entries an export left
// out, those a merge would make too large, what a preferences file lacked)
// still fits its screen: the first lines stand in the box itself, and the
// whole list, when it is longer, behind the box's "Show Details…".
//
// Every box of the program, however it was made, is titled by the program's
// name in the interface's language, and fitted to its screen before Qt sizes
// it: a line that would wrap into many rows (a user's term name, a path, a
// message of SQLite's that quotes a name) is shortened around an ellipsis and
// given whole in the details, lines that would still make the box too tall
// give way to an ellipsis, and a box that grows, as when its details are
// opened, is moved back within its screen.
namespace BoxLists {

// The most lines of an explanation shown in the box itself.
inline constexpr int shownLines = 12;
// The most rows a line of the box's own text wraps into before it is
// shortened: enough for the longest paragraph of the program's own on the
// smallest screen; fewer where the box would otherwise outgrow its screen.
inline constexpr int rowsOfALine = 8;

void setExplanation(QMessageBox &box, const QString &explanation);

// What the program does to each box before it is sized and shown.
void fitToScreen(QMessageBox &box);

// From now on every box of the application, those of Qt's static functions
// too, is titled and fitted to its screen as it comes to be shown. Once for
// each application object, however often it is called: the program calls it
// as it makes its application object, and the tests that show boxes from
// their fixtures.
void fitEveryBox();

// The program's boxes, made as QMessageBox makes them but with no title:
// the title every box shows is given centrally, as it is shown.
class Box : public QMessageBox
{
public:
    Box(Icon icon, const QString &text, StandardButtons buttons = NoButton, QWidget *parent = nullptr)
        : QMessageBox(icon, QString(), text, buttons, parent)
    {
    }
};

// QMessageBox::information and QMessageBox::warning, their titles given
// centrally as well.
QMessageBox::StandardButton inform(QWidget *parent, const QString &text);
QMessageBox::StandardButton warn(QWidget *parent, const QString &text);

} // namespace BoxLists
