#include "fonts.h"

#include "shell/startupreport.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QList>

namespace {

const char *const fontFiles[] = {
    "OrvelWin.ttf", "OrvelWin-Italic.ttf", "OrvelWin-Bold.ttf", "OrvelWin-BoldItalic.ttf",
    "NotoSansHebrew-Regular.ttf", "NotoSansHebrew-Bold.ttf",
    "NotoSansSyriacEstrangela-Regular.ttf", "NotoSansSyriacWestern-Regular.ttf",
    // Debian's Noto carries one Syriac face, in the Estrangela style.
    "NotoSansSyriac-Regular.ttf",
};

QList<int> &activeFonts()
{
    static QList<int> ids;
    return ids;
}

} // namespace

namespace Titbits {

void createWinFonts(bool activate)
{
    if (!activate) {
        for (int id : std::as_const(activeFonts()))
            QFontDatabase::removeApplicationFont(id);
        activeFonts().clear();
        banglaFontName.clear();
        hebrewFontName.clear();
        syriacFontName.clear();
        return;
    }
    const QDir folder(Shell::resourceFolder());
    for (const char *name : fontFiles) {
        const QString path = folder.filePath(QLatin1String(name));
        if (!QFileInfo::exists(path))
            continue;
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0)
            continue;
        activeFonts().append(id);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        const QString file = QLatin1String(name);
        if (file == QLatin1String("OrvelWin.ttf"))
            banglaFontName = QStringLiteral("OrvelWin");
        else if (file.startsWith(QLatin1String("NotoSansHebrew")) && hebrewFontName.isEmpty() && !families.isEmpty())
            hebrewFontName = families.constFirst();
        else if (file.startsWith(QLatin1String("NotoSansSyriac")) && syriacFontName.isEmpty() && !families.isEmpty())
            syriacFontName = families.constFirst();
    }
}

} // namespace Titbits
