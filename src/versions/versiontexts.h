#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

// The text of one book (or one corpus) of an ancient version: one verse a line,
// each line opened by its key (Gen|1|1|). Verses are found through an index of
// the keys that open lines, so a key never matches inside a verse or as the
// beginning of a longer key.
class VersionText
{
public:
    // Decodes UTF-8 and indexes the lines. Lines without the key form are
    // skipped; a file whose first line begins with "#" is a sample file.
    static VersionText fromUtf8(const QByteArray &bytes);
    // The same from text already decoded.
    static VersionText fromText(QString text);
    // The length of the key that opens a line: three "|"-terminated fields,
    // none empty, without blanks or "]"; 0 when the line opens with none.
    static qsizetype keyLength(QStringView line);

    bool isEmpty() const { return m_verses.isEmpty(); }
    // The key as written in the file; a key of code and verse only (Oba|5|)
    // is looked up with chapter 0.
    bool contains(const QString &key) const;
    QString verse(const QString &key) const;
    // The decoded text with its line ends made CR LF, for readers of whole books.
    const QString &text() const { return m_text; }
    bool isSample() const { return m_sample; }
    // The keys in file order.
    const QStringList &keys() const { return m_keys; }

private:
    QString m_text;
    QHash<QString, QString> m_verses;
    QStringList m_keys;
    bool m_sample = false;
};

// The version files of the run, each read once on its first request and kept
// until the program ends. A missing or damaged file reads as an empty text and
// is reported once in the log.
class VersionTexts
{
public:
    explicit VersionTexts(const QString &folder);

    // The files in Resources/ beside the executable.
    static VersionTexts &instance();
    // That folder.
    static QString resourcesFolder();

    const VersionText &file(const QString &fileName);
    // Old Testament books by name or code with an optional "LXX" or "V";
    // Hebrew pointed or unpointed as asked.
    const VersionText &returnBook(const QString &nameOrCode, bool hebrewUnpointed);
    // New Testament books by name or code with an optional "V".
    const VersionText &returnBookNT(const QString &nameOrCode);

    // How many files were read from disk (each at most once).
    int readCount() const { return m_reads; }

private:
    QString m_folder;
    QHash<QString, VersionText> m_cache;
    int m_reads = 0;
};
