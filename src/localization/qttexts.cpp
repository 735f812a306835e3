#include "qttexts.h"

#include "catalogue.h"
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace Localization {

QString qtTextsLanguage()
{
    return Titbits::banglaInUse() ? QStringLiteral("bn") : txt::Titbits::kLang().toLower();
}

QString qtCatalogue(const QString &lang)
{
    if (lang.isEmpty() || lang == QLatin1String("en"))
        return {};
    // The exact file: QTranslator's own search would fall back to a catalogue
    // of no language at all.
    const QString path = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                             .filePath(QStringLiteral("qtbase_%1.qm").arg(lang));
    if (QFileInfo(path).isFile())
        return path;
    // Qt has no catalogue for some languages the program speaks (Bangla): the
    // program brings its own for the Qt texts it shows.
    const QString own = QStringLiteral(":/i18n/qtbase_%1.qm").arg(lang);
    return QFileInfo(own).isFile() ? own : QString();
}

bool followInterfaceLanguage()
{
    static std::unique_ptr<QTranslator> installed;
    static QString installedFor;
    const QString lang = qtTextsLanguage();
    if (lang == installedFor)
        return installed != nullptr;
    installedFor = lang;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const QString catalogue = qtCatalogue(lang);
    if (catalogue.isEmpty())
        return false;
    auto translator = std::make_unique<QTranslator>();
    // A damaged file leaves Qt's English texts, as a missing one does.
    if (!translator->load(catalogue) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    installed = std::move(translator);
    return true;
}

} // namespace Localization
