/*
 * Works on file names and texts by plain string cutting; only isVisible asks about the file
 * itself.
 */
#include "filehelpers.h"

#include <QFileInfo>
#include <QStringList>

namespace OrvelCocoa {

QString Extension(const QFileInfo &item)
{
    return Extension(item.fileName());
}

QString Extension(const QString &fileName)
{
    // ".profile" splits into an empty field and "profile", so two fields with a leading dot mean
    // no extension, while ".a.txt" gives three fields and yields "txt".
    const QStringList fields = fileName.split(QLatin1Char('.'));
    if (fields.size() < 2)
        return QString();
    if (fields.size() == 2 && fileName.startsWith(QLatin1Char('.')))
        return QString();
    const QString &last = fields.constLast();
    if (last.contains(QLatin1Char(' ')))
        return QString();
    return last;
}

QString StringBefore(const QString &text, const QString &searchText, bool emptyIfMissing)
{
    const qsizetype at = text.indexOf(searchText, 0, Qt::CaseInsensitive);
    if (at < 0)
        return emptyIfMissing ? QString() : text;
    return text.left(at);
}

bool isVisible(const QFileInfo &item)
{
    return !item.isHidden();
}

} // namespace OrvelCocoa
