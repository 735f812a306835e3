#include "versiontexts.h"

#include "versionbooks.h"

#include "fileio/saferead.h"
#include "fileio/utf8text.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QStringTokenizer>

namespace {
Q_LOGGING_CATEGORY(lcVersions, "versilo.versions")

// The largest version file is the pointed Hebrew of one book, a few megabytes;
// anything far larger is not a version file.
constexpr qint64 maxFileSize = 64 * 1024 * 1024;

QString lookupForm(const QString &key)
{
    const QStringList fields = key.split(QLatin1Char('|'));
    if (fields.size() == 3)
        return fields.at(0) + QStringLiteral("|0|") + fields.at(1) + QLatin1Char('|');
    return key;
}
} // namespace

qsizetype VersionText::keyLength(QStringView line)
{
    int fields = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('|')) {
            if (i == 0 || line.at(i - 1) == QLatin1Char('|'))
                return 0;
            if (++fields == 3)
                return i + 1;
        } else if (c.isSpace() || c == QLatin1Char(']')) {
            // A "]" would end the "[book chapter:verse]" heading that shows the key.
            return 0;
        }
    }
    return 0;
}

VersionText VersionText::fromUtf8(const QByteArray &bytes)
{
    return fromText(QString::fromUtf8(bytes));
}

// A book of the Hebrew runs to some hundred thousand characters and is read
// while the user waits for the verse: the lines are walked in place, and only
// a verse's key and text are copied out of them.
VersionText VersionText::fromText(QString text)
{
    VersionText vt;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    vt.m_sample = text.startsWith(QLatin1Char('#'));
    vt.m_verses.reserve(text.count(QLatin1Char('\n')) + 1);
    for (const QStringView line : QStringTokenizer(text, QLatin1Char('\n'))) {
        const qsizetype n = keyLength(line);
        if (n == 0)
            continue;
        const QString key = line.left(n).toString();
        // A key occurs once in a text; should a file repeat one, the first line counts.
        const qsizetype held = vt.m_verses.size();
        QString &verse = vt.m_verses[key];
        if (vt.m_verses.size() == held)
            continue;
        verse = line.mid(n).trimmed().toString();
        vt.m_keys.append(key);
    }
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    vt.m_text = std::move(text);
    return vt;
}

bool VersionText::contains(const QString &key) const
{
    return m_verses.contains(lookupForm(key));
}

QString VersionText::verse(const QString &key) const
{
    return m_verses.value(lookupForm(key));
}

VersionTexts::VersionTexts(const QString &folder)
    : m_folder(folder)
{}

VersionTexts &VersionTexts::instance()
{
    static VersionTexts texts(resourcesFolder());
    return texts;
}

QString VersionTexts::resourcesFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Resources");
}

const VersionText &VersionTexts::file(const QString &fileName)
{
    auto it = m_cache.constFind(fileName);
    if (it != m_cache.constEnd())
        return *it;

    VersionText vt;
    if (!fileName.isEmpty()) {
        ++m_reads;
        const QString path = QDir(m_folder).filePath(fileName);
        const FileIO::ReadResult read = FileIO::readRegularFile(path, maxFileSize);
        if (read.failure == FileIO::ReadResult::Missing) {
            qCWarning(lcVersions).noquote() << "Version file missing:" << path;
        } else if (!read.ok()) {
            qCWarning(lcVersions).noquote() << "Version file not read:" << read.message(path, QStringLiteral("en"));
        } else {
            const QByteArray &bytes = read.data;
            QString decoded;
            if (!FileIO::decodeWholeUtf8(bytes, &decoded) || bytes.contains('\0'))
                qCWarning(lcVersions).noquote() << "Version file damaged (not UTF-8 text):" << path;
            else
                vt = VersionText::fromText(std::move(decoded));
        }
    }
    return *m_cache.insert(fileName, vt);
}

const VersionText &VersionTexts::returnBook(const QString &nameOrCode, bool hebrewUnpointed)
{
    return file(Titbits::returnBookFile(nameOrCode, hebrewUnpointed));
}

const VersionText &VersionTexts::returnBookNT(const QString &nameOrCode)
{
    return file(Titbits::returnBookNTFile(nameOrCode));
}
