#pragma once

// Captions that do not show whole: a test walks a window's controls and fails
// on each caption its control cuts off and on each caption drawn over another.
//
//     const QStringList faults = LabelFit::misfits(window);
//     QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

#include <QRect>
#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

namespace LabelFit {

// Where a caption is drawn and how much room its text asks for, in the
// control's own coordinates.
struct Caption
{
    QWidget *control = nullptr;
    QString text;     // as shown: mnemonic marks removed
    QRect room;       // the part of the control the text is drawn in
    QRect painted;    // the part the caption covers: indicator and text as far as they reach
    QStringList cut;  // why the text does not fit its room, one line per cause
};

// The caption of a label, check box, radio button, push button, group box or
// combo box (each of the combo box's items, as any may be the one shown);
// an empty list for other widgets and controls without a caption.
QList<Caption> captionsOf(QWidget *control);

// The cue an empty line edit shows (its placeholder text), in the room the
// line edit draws its text in.
Caption cueOf(QLineEdit *field);

// Every caption under root, visible on the screen, that its control cuts off,
// and every pair of visible captions with one parent whose painted parts
// overlap: one line each, naming the controls and the texts.
QStringList misfits(QWidget *root);

// Every visible one-line caption of a label or closed combo box under root
// whose letters reach above or below the part of the control that shows
// them (the label, the combo box's field): letters cut at the top or bottom.
QStringList inkOutside(QWidget *root);

// The text Qt shows for a button caption: "&x" shows x, "&&" shows "&".
QString shownText(const QString &caption);

} // namespace LabelFit
