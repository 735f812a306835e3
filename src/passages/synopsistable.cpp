#include "synopsistable.h"

#include "localization/catalogue.h"

namespace Synopsis {

namespace {

const QString crlf = QStringLiteral("\r\n");

QString withCrLf(QString text)
{
    text.replace(crlf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), crlf);
    return text;
}

QString field(const QStringList &fields, qsizetype index)
{
    return index < fields.size() ? fields.at(index) : QString();
}

bool containsAny(const QString &text, std::initializer_list<QString> needles)
{
    return std::any_of(needles.begin(), needles.end(), [&](const QString &needle) { return text.contains(needle); });
}

} // namespace

Kind kindAt(int index, int sectionCount)
{
    if (index == 1)
        return Kind::OtParallelsThree;
    if (index == 0 || index == 2 || index == 3)
        return Kind::OtParallels;
    if (index == 4)
        return Kind::OtInNt;
    if (index == 5 || index == sectionCount - 2)
        return Kind::Separator;
    if (index == sectionCount - 1)
        return Kind::Acts;
    return Kind::Gospels;
}

int columnCount(Kind kind)
{
    switch (kind) {
    case Kind::OtParallels:
    case Kind::OtInNt:
        return 2;
    case Kind::OtParallelsThree:
    case Kind::Acts:
        return 3;
    case Kind::Gospels:
        return 4;
    case Kind::Separator:
        break;
    }
    return 0;
}

bool versionsSwitchedOnFor(int index, const std::array<bool, 8> &versions)
{
    if (index < 5)
        return std::any_of(versions.cbegin(), versions.cbegin() + 6, [](bool on) { return on; });
    return versions[6] || versions[7];
}

QChar fieldSeparator(Kind kind)
{
    return kind == Kind::Gospels ? QLatin1Char('*') : QLatin1Char('/');
}

QList<Section> sections(const QString &table)
{
    QStringList pieces = withCrLf(table).split(QStringLiteral("[["));
    pieces.removeFirst();
    QList<Section> result;
    for (const QString &piece : std::as_const(pieces)) {
        Section section;
        if (piece.size() < 5) {
            section.separator = true;
            result.append(section);
            continue;
        }
        section.piece = piece;
        QStringList lines = piece.split(crlf);
        section.title = lines.constFirst();
        const qsizetype close = section.title.indexOf(QStringLiteral("]]"));
        if (close >= 0)
            section.title.remove(close, 2);
        // The title line goes, and so does the empty piece after the last line
        // end, or the closing "////".
        lines.removeFirst();
        if (!lines.isEmpty())
            lines.removeLast();
        section.rows = lines;
        result.append(section);
    }
    return result;
}

int clampSectionIndex(int index, const QList<Section> &sections)
{
    if (index < 0 || index >= sections.size() || sections.at(index).separator)
        return 0;
    return index;
}

QString sectionMap(int index, int sectionCount)
{
    if (index == 0)
        return QStringLiteral("Israel_OT");
    if (index < 5)
        return QStringLiteral("Middle_East_OT");
    if (index == sectionCount - 1)
        return QStringLiteral("New_Testament_World");
    return QStringLiteral("Israel_NT");
}

QStringList fields(const QString &row, Kind kind)
{
    return row.split(fieldSeparator(kind));
}

QString rowTag(const QString &row, Kind kind)
{
    QStringList parts = fields(row, kind);
    parts.removeFirst();
    const QString tag = parts.join(fieldSeparator(kind));
    return kind == Kind::Gospels ? QStringLiteral("*") + tag : tag;
}

ShownNames shownNames(bool bangla)
{
    ShownNames names;
    names.bangla = bangla;
    names.evangelists = txt::Titbits::kEvangelists(bangla ? QStringLiteral("bn") : QString()).split(QLatin1Char('*'));
    names.actsPrefix = (bangla ? QStringLiteral("প্রেরিত") : txt::mainWin::kActs()) + QLatin1Char(' ');
    return names;
}

QStringList shownCells(const QString &row, Kind kind, const ShownNames &names)
{
    const QStringList parts = fields(row, kind);
    QStringList cells{field(parts, 0)};
    const int columns = columnCount(kind);
    if (kind == Kind::OtParallels || kind == Kind::OtParallelsThree) {
        const qsizetype star = cells[0].indexOf(QLatin1Char('*'));
        if (star >= 0)
            cells[0][star] = QLatin1Char(' ');
    }
    for (int c = 1; c <= columns; ++c) {
        QString cell = field(parts, c);
        if (cell.isEmpty()) {
            cells.append(cell);
            continue;
        }
        switch (kind) {
        case Kind::OtParallels:
        case Kind::OtParallelsThree: {
            const qsizetype star = cell.indexOf(QLatin1Char('*'));
            if (star >= 0)
                cell[star] = QLatin1Char(' ');
            break;
        }
        case Kind::OtInNt:
            cell.replace(QLatin1Char('*'), QLatin1Char(' '));
            cell.replace(QLatin1Char(','), QLatin1Char(':'));
            break;
        case Kind::Acts:
            cell.prepend(names.actsPrefix);
            break;
        case Kind::Gospels: {
            const bool namesBook = names.bangla
                ? containsAny(cell, {QStringLiteral("১ করি"), QStringLiteral("প্রেরিত")})
                : containsAny(cell, {QStringLiteral("1 Co"), QStringLiteral("1 Cor"), QStringLiteral("Acts"), QStringLiteral("Atti")});
            if (!namesBook)
                cell.prepend(field(names.evangelists, c - 1) + QLatin1Char(' '));
            break;
        }
        case Kind::Separator:
            break;
        }
        cells.append(cell);
    }
    return cells;
}

bool hasParallel(const QString &row)
{
    QStringList parts = fields(row, Kind::Gospels);
    parts.removeFirst();
    return std::count_if(parts.cbegin(), parts.cend(), [](const QString &part) { return !part.isEmpty(); }) >= 2;
}

Listing listRows(const Section &shown, const Section &bangla, Kind kind, const ShownNames &names, bool similarOnly)
{
    Listing listing;
    if (shown.rows.size() != bangla.rows.size())
        return listing;
    listing.ok = true;
    for (qsizetype k = 0; k < shown.rows.size(); ++k) {
        const QString &row = shown.rows.at(k);
        if (kind == Kind::Gospels && similarOnly && !hasParallel(row))
            continue;
        listing.rows.append({shownCells(row, kind, names), rowTag(bangla.rows.at(k), kind)});
    }
    return listing;
}

} // namespace Synopsis
