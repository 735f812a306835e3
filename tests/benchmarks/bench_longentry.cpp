// How long the import window takes to show one entry of a long paragraph in
// its two narrow text panes, and the editor in its text area, for kinds of
// text that wrap differently: one endless word, Latin words and Bangla prose,
// and the same as short lines. Run bin/bench_longentry [kilobytes] by hand.

#include "benchstats.h"
#include "mainwindowfixture.h"

#include "pagekit/listbox.h"

#include "userdata/exchangefile.h"
#include "userdata/exchangelisting.h"
#include "userdata/userdatabase.h"
#include "windows/editor/editorwin.h"
#include "windows/exchange/exportimportwin.h"

#include <QPlainTextEdit>
#include <QApplication>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>

#include <cstdio>

namespace {

// A paragraph of about bytes of UTF-8, the pattern repeated.
QString paragraph(const QString &pattern, qint64 bytes)
{
    QString text;
    const qint64 step = pattern.toUtf8().size();
    for (qint64 size = step; size <= bytes; size += step)
        text += pattern;
    return text;
}

// Milliseconds from choosing the entry in the list to both panes filled.
double showInImport(const QString &text, const QTemporaryDir &dir, UserDatabase &db)
{
    const QString file = dir.filePath(QStringLiteral("long.theolb"));
    QString error;
    if (!ExchangeFile::write(file, EntryKind::Theo, {{QStringLiteral("grace"), text}}, &error)) {
        std::printf("%s\n", qPrintable(error));
        return -1;
    }
    const ExchangeFile::ReadResult read = ExchangeFile::read(file, EntryKind::Theo, [](const QString &) { return true; });
    ExportImportWin &w = ExportImportWin::instance();
    w.open(ExchangeRows{EntryKind::Theo, false, ExchangeListing::forImport(EntryKind::Theo, read.records, db, QString())},
           {nullptr, &db});
    w.show();
    QApplication::processEvents();
    const double ms = BenchStats::timeRuns(3, [&] {
                          w.Listbox1->setCurrentItem(nullptr);
                          w.Listbox1->clearSelection();
                          QApplication::processEvents();
                          w.Listbox1->setCurrentItem(w.Listbox1->topLevelItem(0));
                          QApplication::processEvents();
                      }).median;
    ExportImportWin::closeIfOpen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

// Milliseconds from choosing the entry in the editor's list, a short one
// shown before, to the text area filled and laid out as far as it shows.
double showInEditor(const QString &text, UserDatabase &db)
{
    const QString shortKey = QStringLiteral("a short term");
    const QString longKey = QStringLiteral("a long term");
    if (!db.writeDBtheo(shortKey, QStringLiteral("short")) || !db.writeDBtheo(longKey, text))
        return -1;
    editorWin::open(EntryKind::Theo, QString());
    editorWin &w = editorWin::instance();
    w.show();
    const QList<QTreeWidgetItem *> shortRows = w.Listbox1->findItems(shortKey, Qt::MatchExactly);
    const QList<QTreeWidgetItem *> longRows = w.Listbox1->findItems(longKey, Qt::MatchExactly);
    if (shortRows.isEmpty() || longRows.isEmpty())
        return -1;
    const double ms = BenchStats::timeRuns(3, [&] {
                          w.Listbox1->setCurrentItem(shortRows.first());
                          QApplication::processEvents();
                          w.Listbox1->setCurrentItem(longRows.first());
                          QApplication::processEvents();
                      }).median;
    const bool exact = w.TextArea1->toPlainText() == text;
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return exact ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    MainWindowFixture::RunFolders folders;
    if (!folders.prepareBenchmark())
        return 1;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QString error;
    if (!MainWindowFixture::prepare({}, &error)) {
        std::printf("%s\n", qPrintable(error));
        return 1;
    }
    const qint64 kilobytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 64;
    QTemporaryDir dir;
    UserDatabase db;
    if (!db.open(dir.filePath(QStringLiteral("bench.db"))))
        return 1;

    const QString bangla = QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন। পৃথিবী ছিল ঘোর ও শূন্য; ");
    const struct
    {
        const char *name;
        QString pattern;
    } kinds[] = {
        {"one word of one letter", QStringLiteral("r")},
        {"one word of ten letters", QStringLiteral("abcdefghij")},
        {"Latin with spaces", QStringLiteral("In the beginning God created the heaven and the earth. ")},
        {"Bangla with spaces and danda", bangla},
        {"Bangla without spaces", QString(bangla).remove(QLatin1Char(' '))},
        {"lines of 63 letters", QString(63, QLatin1Char('r')) + QLatin1Char('\n')},
    };
    editorWin::serve([&db] { return &db; });
    std::printf("load %s; one entry of %lld KB shown in the import window's panes and in the editor; median of 3, ms\n",
                qPrintable(BenchStats::loadAverage()), kilobytes);
    std::printf("%-32s %12s %12s\n", "", "import", "editor");
    for (const auto &kind : kinds) {
        const QString text = paragraph(kind.pattern, kilobytes * 1024);
        std::printf("%-32s %12.1f %12.1f\n", kind.name, showInImport(text, dir, db), showInEditor(text, db));
        std::fflush(stdout);
    }
    return 0;
}
