#pragma once

#include <QString>
#include <QStringList>

// Deterministic Bangla sample prose: the same seed gives the same text on every
// machine, so the bundled sample data is the same for every build.
class Prose
{
public:
    explicit Prose(quint32 seed);

    int below(int n);
    QString pick(const QStringList &words);

    // One verse: one to three sentences with the punctuation the search form
    // folds (danda, quotes, brackets, dashes, hyphens) and words with khanda ta.
    QString verse();
    QString sentence(int minWords, int maxWords);
    // A paragraph of a few sentences.
    QString paragraph(int sentences);

private:
    quint32 m_state;
};
