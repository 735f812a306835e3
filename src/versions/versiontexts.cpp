#include "versiontexts.h"

#include "versionbooks.h"

#include "fileio/saferead.h"
#include "fileio/utf8text.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>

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
    VersionText vt;
    QString text = QString::fromUtf8(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    vt.m_sample = !lines.isEmpty() && lines.first().startsWith(QLatin1Char('#'));
    for (const QString &line : lines) {
        const qsizetype n = keyLength(line);
        if (n == 0)
            continue;
        const QString key = line.left(n);
        // A key occurs once in a text; should a file repeat one, the first line counts.
        if (vt.m_verses.contains(key))
            continue;
        vt.m_verses.insert(key, line.mid(n).trimmed());
        vt.m_keys.append(key);
    }
    vt.m_text = lines.join(QStringLiteral("\r\n"));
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
            qCWarning(lcVersions).noquote() << "Version file not read:" << path << "-" << read.error;
        } else {
            const QByteArray &bytes = read.data;
            QString decoded;
            if (!FileIO::decodeWholeUtf8(bytes, &decoded) || bytes.contains('\0'))
                qCWarning(lcVersions).noquote() << "Version file damaged (not UTF-8 text):" << path;
            else
                vt = VersionText::fromUtf8(bytes);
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
