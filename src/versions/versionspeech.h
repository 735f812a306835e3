#pragma once

#include "speech/speechtext.h"
#include "versions/versioncolumns.h"

#include <QHash>
#include <QString>

// Reading the versions window's texts aloud: which voice reads a column or a
// searched text, and the text that voice is given.
namespace VersionSpeech {

// The voice of a column of a panel; None for the Peshitta.
Speech::Script scriptOf(VersionColumns::Kind kind);
// The voice of a searched text by its id (0 Hebrew Old Testament, 1 Greek New
// Testament, 2 Septuagint, 3 to 6 the targums, 7 Vulgate, 8 Peshitta).
Speech::Script scriptOfText(int textId);

// The Latin ordinal of n (n >= 1) in the neuter ("primum") or the masculine
// ("primus"); empty for n < 1.
QString latinOrdinal(int n, bool masculine);
// "caput " + neuter ordinal, or "versus " + masculine ordinal and a space.
QString returnChapt(int n, bool isChapter);
// The chapter (after a space, before ":") and verse (after ":") numbers of a
// text as Latin words; a whole number is read as one, whatever its length.
QString setLatinNmb(const QString &text);

// Book abbreviations of the three languages' references (English, Italian,
// Bangla) and the Latin, Greek and Hebrew titles they name.
struct BookNames
{
    QHash<QString, QString> latin, greek, hebrew; // keys folded to lower case
};
BookNames createDictNmb(const QString &lang);

struct Request
{
    QString text;                 // the selection, or the text from the click on
    Speech::Script script = Speech::Script::None;
    bool noNumbers = false;       // the references are not read
    bool bangla = false;          // Bangla digits in the references
    QString sampleMark;           // the mark of a sample text's verses, never read
};
// The text the voice reads.
QString prepare(const Request &request, const BookNames &names);

// The Hebrew divine name, as the texts write it, in the form that is read.
QString readDivineName(QString text);

} // namespace VersionSpeech
