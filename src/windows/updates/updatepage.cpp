#include "updatepage.h"

#include <QList>

namespace UpdatePage {

namespace {

// The run of digits and dots that follows the marker, without a dot at its end
// (the end of a sentence).
QStringView versionText(QStringView rest)
{
    qsizetype end = 0;
    const auto versionChar = [](QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'); };
    while (end < rest.size() && versionChar(rest[end]))
        ++end;
    QStringView text = rest.first(end);
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QVersionNumber readVersion(QStringView text)
{
    if (text.contains(QLatin1Char('.'))) {
        qsizetype suffix = 0;
        const QVersionNumber dotted = QVersionNumber::fromString(text, &suffix);
        // "1..2" or ".5" is no version anyone writes: it counts as none.
        return suffix == text.size() ? dotted : QVersionNumber();
    }
    QList<int> parts;
    for (QChar digit : text)
        parts.append(digit.digitValue());
    return QVersionNumber(std::move(parts));
}

} // namespace

std::optional<QVersionNumber> announcedVersion(const QString &page)
{
    const qsizetype at = page.indexOf(versionMarker, 0, Qt::CaseInsensitive);
    if (at < 0)
        return std::nullopt;
    return readVersion(versionText(QStringView(page).sliced(at + versionMarker.size())));
}

Verdict assess(const QString &page, const QVersionNumber &running)
{
    const std::optional<QVersionNumber> announced = announcedVersion(page);
    if (!announced)
        return Verdict::NoMarker;
    return QVersionNumber::compare(announced->normalized(), running.normalized()) > 0 ? Verdict::NewVersion
                                                                                       : Verdict::UpToDate;
}

} // namespace UpdatePage
