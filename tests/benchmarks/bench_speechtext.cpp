// Times the turning of a long text into what a voice reads, as Start Reading
// does it on the main thread before anything is spoken: the versions window's
// Greek list of kai and Hebrew list of the divine name read from the top, and
// Psalms whole selected in the reading page's Bible text, from its context
// menu and from the Edit menu. Each case is timed from the text taken out of
// its document (the selection, or the list from the caret) and apart from it.
// Not a test: it reports the times and asserts nothing about them.
// Run bin/bench_speechtext [runs] by hand (QT_QPA_PLATFORM=offscreen without a display).

#include "benchstats.h"
#include "resultlist.h"
#include "localization/catalogue.h"
#include "passages/readingpassage.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"
#include "scripture/store/scripturestore.h"
#include "speech/speechtext.h"
#include "versions/versionspeech.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Psalms whole on the reading page, "[label] text" a verse.
QString psalms()
{
    const QList<Pair> &bible = ScriptureStore::instance().arrayPair;
    const QString tag = Titbits::banglaBooksTags.at(22) + QLatin1Char(',');
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < bible.size(); ++i) {
        if (bible.at(i).Left.startsWith(tag)) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    const QString title = QStringLiteral("Psalms");
    return Passages::buildPassage(bible, Passages::refListRows(bible, first, last, title), title).text;
}

// The text a document gives for a selection of all of it, line ends plain,
// as the menus take it.
QString selectedText(const QTextDocument &document)
{
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    cursor.select(QTextCursor::Document);
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void report(const char *what, int runs, const std::function<QString()> &work)
{
    std::vector<double> times;
    qsizetype length = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        length = work().size();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double first = times.front();
    std::printf("  %-58s median %8.2f ms  (min %.2f, max %.2f, first %.2f; %lld characters out)\n", what,
                BenchStats::median(times), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()), first, qlonglong(length));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QString error;
    if (!ScriptureStore::buildInstance(QStringLiteral(VERSILO_RESOURCES), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    Titbits::fillDigitTable();

    const QString greek = versionsResultList(1, QStringLiteral("\u03BA\u03B1\u1F76"));
    const QString hebrew = versionsResultList(0, QStringLiteral("\u05D9\u05D4\u05D5\u05D4"));
    const QString psalter = psalms();
    const QTextDocument greekDocument(greek), hebrewDocument(hebrew), psalterDocument(psalter);
    const VersionSpeech::BookNames names = VersionSpeech::createDictNmb(QStringLiteral("en"));
    const QString sampleMark = txt::AncientVersions::kSampleMark(QStringLiteral("en"));
    const auto versions = [&](const QString &text, Speech::Script script) {
        VersionSpeech::Request request;
        request.text = text;
        request.script = script;
        request.sampleMark = sampleMark;
        return VersionSpeech::prepare(request, names);
    };
    const auto reading = [](const QString &text, Speech::Variant variant) {
        return Speech::prepareSelection({text, false, false}, variant).text;
    };

    std::printf("%d runs, load average %s\n", runs, qPrintable(BenchStats::loadAverage()));
    {
        // What the first long text costs beyond the others: tables made once.
        const QString once = QStringLiteral("\u1F00\u03C1\u03C7\u1FC7 ").repeated(600);
        QElapsedTimer timer;
        timer.start();
        Titbits::beautifyGreek(once);
        const double first = timer.nsecsElapsed() / 1e6;
        timer.restart();
        Titbits::beautifyGreek(once);
        std::printf("first Greek text of %lld characters %.2f ms, the same again %.2f ms\n", qlonglong(once.size()),
                    first, timer.nsecsElapsed() / 1e6);
    }
    // A stretch with no space nor line end, an uncomposed letter first and
    // composed ones after: what composition once did in one piece.
    for (const int length : {40000, 80000, 160000}) {
        const QString stretch =
            (QStringLiteral("\u03B1\u0301") + QStringLiteral("\u1F00\u03C1\u03C7\u1FC7").repeated(length / 4))
                .left(length);
        report(qPrintable(QStringLiteral("beautifyGreek, %1 characters, no space").arg(length)), runs,
               [&] { return Titbits::beautifyGreek(stretch); });
    }
    std::printf("Greek list of kai, %lld characters\n", qlonglong(greek.size()));
    report("beautifyGreek alone", runs, [&] { return Titbits::beautifyGreek(greek); });
    report("versions window: the steps before the Greek", runs, [&] { return versions(greek, Speech::Script::None); });
    report("versions window: prepared from the text", runs, [&] { return versions(greek, Speech::Script::Greek); });
    report("versions window: from the document, prepared", runs,
           [&] { return versions(greekDocument.toPlainText(), Speech::Script::Greek); });
    std::printf("Hebrew list of the divine name, %lld characters\n", qlonglong(hebrew.size()));
    report("versions window: prepared from the text", runs, [&] { return versions(hebrew, Speech::Script::Hebrew); });
    report("versions window: from the document, prepared", runs,
           [&] { return versions(hebrewDocument.toPlainText(), Speech::Script::Hebrew); });
    std::printf("Psalms whole on the reading page, %lld characters\n", qlonglong(psalter.size()));
    report("context menu: prepared from the text", runs, [&] { return reading(psalter, Speech::Variant::ContextMenu); });
    report("context menu: from the selection, prepared", runs,
           [&] { return reading(selectedText(psalterDocument), Speech::Variant::ContextMenu); });
    report("Edit menu: prepared from the text", runs, [&] { return reading(psalter, Speech::Variant::EditMenu); });
    report("Edit menu: from the selection, prepared", runs,
           [&] { return reading(selectedText(psalterDocument), Speech::Variant::EditMenu); });
    return 0;
}
