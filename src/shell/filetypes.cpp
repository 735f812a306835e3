/*
 * Keeps two fixed tables of file types, documents and pictures, and turns them into file name
 * tests and dialog filters. Each table is built on the first call of its list() and handed out by
 * reference; the named accessors pick rows by position. Both matches() and nameFilters() read
 * extensions through extensionList(), so a row may write them with or without a leading dot.
 */
#include "filetypes.h"

QStringList FileType::extensionList() const
{
    QStringList out;
    // Each part is a copy, so stripping its dot leaves the stored text alone. Empty parts are
    // skipped, as one would make matches() accept any name ending in a dot.
    for (QString extension : extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (extension.startsWith(QLatin1Char('.')))
            extension.remove(0, 1);
        out.append(extension);
    }
    return out;
}

bool FileType::matches(const QString &fileName) const
{
    for (const QString &extension : extensionList()) {
        // With the dot put back, "A.TXT" matches "txt" but "mytxt" does not.
        if (fileName.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

namespace FileTypes1 {

const QList<FileType> &list()
{
    static const QList<FileType> types{
        {QStringLiteral("biblTheo"), QStringLiteral("theolb"), QStringLiteral("red.adoridederude.rareruzuz.bibltheo"),
         QStringLiteral("public.data"), {}, {}, {}, false},
        {QStringLiteral("biblNote"), QStringLiteral("notelb"), QStringLiteral("red.adoridederude.rareruzuz.biblnote"),
         QStringLiteral("public.data"), {}, {}, {}, false},
        {QStringLiteral("biblIntr"), QStringLiteral("introlb"), QStringLiteral("red.adoridederude.rareruzuz.biblintr"),
         QStringLiteral("public.data"), {}, {}, {}, false},
        {QStringLiteral("txttext"), QStringLiteral("txt"), {}, {}, {}, QStringLiteral("text"), {}, true},
    };
    return types;
}

// The positions follow the row order in list(): a row moved or inserted there without a change
// here makes an accessor return another type.
const FileType &VersiloTheo() { return list().at(0); }
const FileType &VersiloNotes() { return list().at(1); }
const FileType &VersiloIntrod() { return list().at(2); }
const FileType &txtText() { return list().at(3); }

} // namespace FileTypes1

namespace FileTypesImage {

const QList<FileType> &list()
{
    static const QList<FileType> types{
        {QStringLiteral("image/jpeg"), QStringLiteral(".jfif;.jpe;.jpeg;.jpg"), QStringLiteral("public.jpeg"), {}, {},
         QStringLiteral("prvw"), {}, true},
        {QStringLiteral("image/png"), QStringLiteral(".png"), QStringLiteral("public.png"), {}, QStringLiteral("PNGf"),
         QStringLiteral("ogle"), {}, true},
        {QStringLiteral("image/tiff"), QStringLiteral(".jfx;.tif;.tiff"), QStringLiteral("public.tiff"), {},
         QStringLiteral("TIFF"), QStringLiteral("????"), {}, true},
        {QStringLiteral("image/x-bmp"), QStringLiteral(".bmp"), QStringLiteral("com.microsoft.bmp"), {},
         QStringLiteral("BMPf"), QStringLiteral("ogle"), {}, true},
    };
    return types;
}

const FileType &ImageJpeg() { return list().at(0); }
const FileType &ImagePng() { return list().at(1); }
const FileType &ImageTiff() { return list().at(2); }
const FileType &ImageXBmp() { return list().at(3); }

QString All()
{
    // These must equal the row names above exactly, letter case included; nameFilters() silently
    // passes over a name it does not find.
    return QStringLiteral("image/jpeg;image/png;image/tiff;image/x-bmp");
}

} // namespace FileTypesImage

namespace FileTypes {

QStringList nameFilters(const QString &typeNames)
{
    QStringList filters;
    // Filters come out in the order of typeNames, not of the tables.
    for (const QString &name : typeNames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        for (const QList<FileType> *set : {&FileTypes1::list(), &FileTypesImage::list()}) {
            for (const FileType &type : *set) {
                if (type.name != name)
                    continue;
                QStringList patterns;
                for (const QString &extension : type.extensionList())
                    patterns << QStringLiteral("*.") + extension;
                // For example, "image/tiff" gives "image/tiff (*.jfx *.tif *.tiff)".
                filters << QStringLiteral("%1 (%2)").arg(type.name, patterns.join(QLatin1Char(' ')));
            }
        }
    }
    return filters;
}

} // namespace FileTypes
