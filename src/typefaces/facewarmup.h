#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QWidget;

// The first text a face shows at a size pays for loading the face, looking up
// the faces that stand in for the letters it lacks, and measuring and drawing
// each glyph the first time: some milliseconds a face, all paid at once by the
// first passage of a run. Warmed while the program is idle, the caches hold
// them by then.
namespace FaceWarmUp {

struct Sample
{
    QFont font;
    QString text; // every letter and mark the face will be asked for
};

// The letters, marks, digits and common ligatures of a script, enough for a
// passage's text to find its glyphs measured and drawn.
QString banglaLetters();
QString hebrewLetters();
// Latin letters, digits and punctuation.
QString latinLetters();
QString greekLetters();

// Lays out and draws one sample a turn of the event loop, at the resolution
// of the widget the text will show in. Nothing is shown; a widget gone by a
// sample's turn ends the warming.
void warm(QWidget *pane, const QList<Sample> &samples);

} // namespace FaceWarmUp
