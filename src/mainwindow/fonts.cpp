#include "fonts.h"

#include "settings/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>

namespace {

enum class Family { None, Bangla, Hebrew, Estrangela, Western };

struct FontFile
{
    const char *name;
    Family records; // the family whose name this file gives, when it loads first
};

// In the order they are added. The program's own Bangla font comes first;
// without it the Noto Bengali faces the build copies take its place. Debian's
// Noto has the Syriac Estrangela face under a plain name and no Western face.
const FontFile fontFiles[] = {
    {"OrvelWin.ttf", Family::Bangla},
    {"OrvelWin-Italic.ttf", Family::None},
    {"OrvelWin-Bold.ttf", Family::None},
    {"OrvelWin-BoldItalic.ttf", Family::None},
    {"NotoSansBengali-Regular.ttf", Family::Bangla},
    {"NotoSansBengali-Bold.ttf", Family::None},
    {"NotoSansHebrew-Regular.ttf", Family::Hebrew},
    {"NotoSansHebrew-Bold.ttf", Family::None},
    {"NotoSansSyriacEstrangela-Regular.ttf", Family::Estrangela},
    {"NotoSansSyriac-Regular.ttf", Family::Estrangela},
    {"NotoSansSyriacWestern-Regular.ttf", Family::Western},
};

// The fonts this process added, by full path, for taking them away at quit.
QHash<QString, int> &addedFonts()
{
    static QHash<QString, int> ids;
    return ids;
}

QString *familySlot(Family family)
{
    switch (family) {
    case Family::Bangla: return &Titbits::banglaFontName;
    case Family::Hebrew: return &Titbits::hebrewFontName;
    case Family::Estrangela: return &Titbits::syriacFontName;
    case Family::Western: return &Titbits::syriacWesternFontName;
    case Family::None: break;
    }
    return nullptr;
}

} // namespace

namespace Titbits {

bool TemporarilyInstallFont(const QString &path)
{
    // Qt's application fonts are this process's own: nothing is installed
    // for other programs.
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        return false;
    addedFonts().insert(path, id);
    return true;
}

void UninstallTemporaryFont(const QString &path)
{
    const auto found = addedFonts().constFind(path);
    if (found == addedFonts().cend())
        return;
    QFontDatabase::removeApplicationFont(found.value());
    addedFonts().erase(found);
}

PrivateFontReport createWinFontsFrom(const QString &folder)
{
    PrivateFontReport report;
    const QDir dir(folder);
    QList<Family> recorded;
    for (const FontFile &file : fontFiles) {
        const QString name = QLatin1String(file.name);
        const QString path = dir.filePath(name);
        if (!QFileInfo(path).isFile())
            continue;
        if (!TemporarilyInstallFont(path)) {
            qWarning("The font file %s could not be loaded; its family is taken from the next file that has it.",
                     qPrintable(QDir::toNativeSeparators(path)));
            report.damaged << name;
            continue;
        }
        report.added << name;
        QString *slot = familySlot(file.records);
        if (!slot || recorded.contains(file.records))
            continue;
        // The family as Qt knows it, which is the name fonts are asked for by.
        const QStringList families = QFontDatabase::applicationFontFamilies(addedFonts().value(path));
        if (families.isEmpty())
            continue;
        *slot = families.constFirst();
        recorded << file.records;
    }
    // Without a Western face, Syriac in the Western script is shown in the
    // Estrangela face.
    if (!recorded.contains(Family::Western))
        syriacWesternFontName = syriacFontName;
    return report;
}

void createWinFonts(bool activate)
{
    if (activate) {
        createWinFontsFrom(Folders::resourceFolder());
        return;
    }
    for (const QString &path : addedFonts().keys())
        UninstallTemporaryFont(path);
}

} // namespace Titbits
