#include "fakedaemon.h"
#include "fakespeechengine.h"

#include "speech/speaker.h"
#include "pagekit/speechmenus.h"
#include "pagekit/textmarks.h"
#include "speech/speechtext.h"
#include "speech/voices.h"

#include "controls/speechcanvas.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "shell/menubar.h"
#include "settings/settings.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QMenu>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

const QString bangla = QStringLiteral("Bengali - bn_BD");
const QString greek = QStringLiteral("Greek - el_GR");
const QString latin = QStringLiteral("Latin - la_VA");
const QString hebrew = QStringLiteral("Hebrew - he_IL");
const QColor versionGreen(0x005400);

// How a text is written into an area: in the text colour, as the lines of an
// ancient version are (marked, in their green), marked but coloured otherwise
// since, or unmarked in the same green.
enum class Written { Plain, Ancient, AncientRecoloured, GreenUnmarked };

// A text area like the panes of the main window.
struct TextArea
{
    QTextEdit edit;

    explicit TextArea(const QString &text, Written written = Written::Plain)
    {
        edit.setReadOnly(true);
        QTextCursor cursor(edit.document());
        QTextCharFormat format;
        if (written == Written::Ancient || written == Written::AncientRecoloured)
            TextMarks::markAncientVersion(format);
        if (written == Written::Ancient || written == Written::GreenUnmarked)
            format.setForeground(versionGreen);
        if (written == Written::AncientRecoloured)
            format.setForeground(QColor(0x3050C0));
        cursor.insertText(text, format);
    }

    // Selects from the first occurrence of a text, that many characters
    // (all of the text when none is given).
    void select(const QString &from = QString(), int length = -1)
    {
        const QString all = edit.toPlainText();
        const int start = from.isEmpty() ? 0 : int(all.indexOf(from));
        QTextCursor cursor(edit.document());
        cursor.setPosition(start);
        cursor.setPosition(length < 0 ? int(all.size()) : start + length, QTextCursor::KeepAnchor);
        edit.setTextCursor(cursor);
    }
};

QStringList captions(const QMenu &menu)
{
    QStringList list;
    for (const QAction *action : menu.actions())
        list << action->text();
    return list;
}

// What choosing a context menu's start item hands the engine, or "<nothing>".
QString spokenWhenChosen(const QAction *item, const FakeSpeechEngine &engine)
{
    const qsizetype before = engine.said.size();
    const bool spoken = SpeechMenus::doSpeech(item);
    if (spoken != (engine.said.size() == before + 1))
        return QStringLiteral("<doSpeech said %1, the engine disagrees>").arg(spoken);
    return spoken ? engine.said.last().text : QStringLiteral("<nothing>");
}

// A selection to prepare, its flags drawn with it.
Speech::Selection selectionOf(const QString &text, bool apparatus, bool ancient)
{
    return {text, apparatus, ancient};
}

} // namespace

Q_DECLARE_METATYPE(Written)
Q_DECLARE_METATYPE(FakePeer::Kind)

class TestSpeechMenus : public QObject
{
    Q_OBJECT

private:
    FakeSpeechEngine *engine = nullptr;
    QAction *startItem = nullptr;
    QAction *stopItem = nullptr;

    void prepareEditMenu(QTextEdit *area)
    {
        SpeechMenus::prepareEditMenu(startItem, stopItem, area);
    }

    // The tip of a speech button the mouse comes over.
    static QString tipOfASpeechButton()
    {
        QWidget window;
        auto *button = new speechCanvas(&window);
        button->resize(20, 20);
        window.show();
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(button, &enter);
        return button->toolTip();
    }

private Q_SLOTS:
    void initTestCase()
    {
        startItem = MenuBar1::instance().item(MenuItem::StartSpeechMenu);
        stopItem = MenuBar1::instance().item(MenuItem::stopSpeechMenu);
        QVERIFY(startItem && stopItem);
        // As the application does when it sets itself up.
        SpeechMenus::showFailedStarts(this);
    }

    void init()
    {
        Titbits::banglaInterface = false;
        engine = new FakeSpeechEngine;
        engine->installed = {{QStringLiteral("Bengali"), QStringLiteral("bn_BD")},
                             {QStringLiteral("Latin"), QStringLiteral("la_VA")},
                             {QStringLiteral("Hebrew"), QStringLiteral("he_IL")}};
        Speech::setEngine(engine);
        Titbits::voiceBangla = bangla;
        Titbits::voiceGreek = greek; // chosen once, uninstalled since
        Titbits::voiceLatin = latin;
        Titbits::voiceHebrew = hebrew;
        Titbits::voiceSyriac = QStringLiteral("Syriac - syr");
        startItem->setData(QVariant());
    }

    void cleanup()
    {
        Speech::setEngine(nullptr);
        delete engine;
    }

    // The road of one request, and the speaking state reaching both menus.
    void speakStopAndSpeakAgain()
    {
        TextArea bible(QStringLiteral("[আদি ১:১] আদিতে ঈশ্বর বললেন: আলো হোক"));
        bible.select();
        QMenu menu;
        QVERIFY(SpeechMenus::loadContextual(&bible.edit, &menu));
        QCOMPARE(captions(menu), QStringList{QStringLiteral("Start Reading")});
        QAction *start = menu.actions().first();
        QVERIFY(SpeechMenus::isSpeechItem(start));
        QVERIFY(SpeechMenus::doSpeech(start));
        QCOMPARE(engine->said.size(), 1);
        QCOMPARE(engine->said.first().voice, bangla);
        QCOMPARE(engine->said.first().text, QStringLiteral("আদিতে ঈশ্বর বললেন। আলো হোক"));
        engine->begin();

        // While it speaks: the stop item alone, whatever is selected.
        TextArea other(QStringLiteral("ἀρχῇ"));
        QMenu whileSpeaking;
        QVERIFY(SpeechMenus::loadContextual(&other.edit, &whileSpeaking));
        QCOMPARE(captions(whileSpeaking), QStringList{QStringLiteral("Stop Reading")});
        prepareEditMenu(&bible.edit);
        QVERIFY(!startItem->isEnabled());
        QVERIFY(stopItem->isEnabled());

        QVERIFY(SpeechMenus::isSpeechItem(whileSpeaking.actions().first()));
        QVERIFY(SpeechMenus::doSpeech(whileSpeaking.actions().first()));
        QCOMPARE(engine->calls.last(), QStringLiteral("stop"));
        QVERIFY(!Speaker::instance().isSpeaking());
        prepareEditMenu(&bible.edit);
        QVERIFY(startItem->isEnabled());
        QVERIFY(!stopItem->isEnabled());

        // Started from the Edit menu, the same text (with its colon) ends on
        // its own, and the menus offer starting again.
        QVERIFY(SpeechMenus::_startSpeechMenu_Action(&bible.edit));
        QCOMPARE(engine->said.last().text, QStringLiteral("আদিতে ঈশ্বর বললেন: আলো হোক"));
        engine->begin();
        prepareEditMenu(&bible.edit);
        QVERIFY(!startItem->isEnabled());
        QVERIFY(SpeechMenus::_stopSpeechMenu_Action());
        QVERIFY(!Speaker::instance().isSpeaking());
        QVERIFY(SpeechMenus::_startSpeechMenu_Action(&bible.edit));
        engine->begin();
        engine->end();
        QMenu afterwards;
        QVERIFY(SpeechMenus::loadContextual(&bible.edit, &afterwards));
        QCOMPARE(captions(afterwards), QStringList{QStringLiteral("Start Reading")});
    }

    // A long selection goes to the engine in pieces, which together are the
    // text the menu prepared; from the first piece to the end of the last
    // the menus offer Stop Reading alone.
    void stopThroughThePieces()
    {
        TextArea bible(QStringLiteral("[আদি ১:১] ")
                       + QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন।\n").repeated(200));
        bible.select();
        QVERIFY(SpeechMenus::_startSpeechMenu_Action(&bible.edit));
        QCOMPARE(engine->said.size(), 1);
        for (qsizetype begun = 0; begun < engine->said.size(); ++begun) {
            engine->begin();
            prepareEditMenu(&bible.edit);
            QVERIFY(!startItem->isEnabled());
            QVERIFY(stopItem->isEnabled());
            QMenu menu;
            QVERIFY(SpeechMenus::loadContextual(&bible.edit, &menu));
            QCOMPARE(captions(menu), QStringList{QStringLiteral("Stop Reading")});
        }
        engine->end();
        QVERIFY(engine->readingPieces().size() > 2);
        const Speech::Selection selection{bible.edit.toPlainText()};
        QCOMPARE(engine->readingText(), Speech::prepareSelection(selection, Speech::Variant::EditMenu).text);
        prepareEditMenu(&bible.edit);
        QVERIFY(startItem->isEnabled());
        QVERIFY(!stopItem->isEnabled());
    }

    void contextMenuItem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Written>("written");
        QTest::addColumn<bool>("apparatus");
        QTest::addColumn<bool>("separator");
        QTest::addColumn<QString>("spoken"); // empty: no item

        const Written plain = Written::Plain;
        QTest::newRow("nothing selected: no item, but a separator") << QString() << plain << false << true << QString();
        QTest::newRow("Greek whose voice is gone") << QStringLiteral("[Jn 1:1] Ἐν ἀρχῇ") << plain << true << false
                                                  << QString();
        QTest::newRow("Syriac, whatever the voices") << QStringLiteral("[Peshitta] ܒܪܫܝܬ") << Written::Ancient
                                                    << true << false << QString();
        QTest::newRow("Bangla in the apparatus pane") << QStringLiteral("[১:১] আদিতে") << plain << true << false
                                                     << QString();
        QTest::newRow("Latin of an ancient version") << QStringLiteral("creavit Deus") << Written::Ancient << true
                                                    << true << QStringLiteral("creavit Deus");
        // The mark tells, not the colour: the appearance may have changed it.
        QTest::newRow("Latin of an ancient version, coloured otherwise")
            << QStringLiteral("creavit Deus") << Written::AncientRecoloured << true << true
            << QStringLiteral("creavit Deus");
        QTest::newRow("the same words in the text colour") << QStringLiteral("creavit Deus") << plain << false
                                                          << false << QString();
        QTest::newRow("the same words in the versions' green, unmarked")
            << QStringLiteral("creavit Deus") << Written::GreenUnmarked << false << false << QString();
        QTest::newRow("Bangla in the versions' green is Bangla")
            << QStringLiteral("আদিতে ঈশ্বর") << Written::GreenUnmarked << false << true
            << QStringLiteral("আদিতে ঈশ্বর");
        QTest::newRow("Hebrew after a verse number")
            << QStringLiteral("1 \u05D9\u05D5\u05D9 \u05D0\u05DC\u05D4\u05D9\u05DD") << plain << false << true
            << QStringLiteral("1 \u05D0\u05B2\u05D3\u05B9\u05E0\u05B8\u05D9 \u05D0\u05DC\u05D4\u05D9\u05DD");
        QTest::newRow("a text holding the tag's separator is offered, but not read")
            << QStringLiteral("আদিতে\x10ঈশ্বর") << plain << false << true << QStringLiteral("<nothing>");
        QTest::newRow("Greek of a heading line, then Bangla verses: Bangla")
            << QStringLiteral("[[Ἐν ἀρχῇ]]\n[১:১] আদিতে: ঈশ্বর") << plain << false << true
            << QStringLiteral("আদিতে। ঈশ্বর");
        QTest::newRow("the Vulgate named on a later line's label")
            << QStringLiteral("[১:১] 12\n[Jerome] 3") << plain << false << true << QStringLiteral("12\n3");
    }

    void contextMenuItem()
    {
        QFETCH(QString, text);
        QFETCH(Written, written);
        QFETCH(bool, apparatus);
        QFETCH(bool, separator);
        QFETCH(QString, spoken);
        TextArea area(text, written);
        if (!text.isEmpty())
            area.select();
        QMenu menu;
        QCOMPARE(SpeechMenus::loadContextual(&area.edit, &menu, apparatus ? SpeechPane::Apparatus : SpeechPane::Text),
                 separator);
        if (spoken.isEmpty()) {
            QVERIFY(menu.actions().isEmpty());
            return;
        }
        QCOMPARE(menu.actions().size(), 1);
        QVERIFY(SpeechMenus::isSpeechItem(menu.actions().first()));
        QCOMPARE(spokenWhenChosen(menu.actions().first(), *engine), spoken);
    }

    // Whether a context menu offers its item is told without preparing the
    // text; it must be what the preparation finds, for any selection: the
    // tricky ones by name, then many drawn from the characters that decide.
    void contextMenuScriptIsThePreparedOne_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("apparatus");
        QTest::addColumn<bool>("ancient");
        QTest::newRow("Bangla verse") << QStringLiteral("[আদি ১:১] আদিতে ঈশ্বর") << false << false;
        QTest::newRow("Bangla in the apparatus") << QStringLiteral("[১:১] আদিতে") << true << false;
        QTest::newRow("a heading line, then Greek") << QStringLiteral("[[Jn 1]]\n[1:1] Ἐν ἀρχῇ") << false << false;
        QTest::newRow("three closing brackets") << QStringLiteral("[[Jn]]] Ἐν\nא") << false << false;
        QTest::newRow("text after a second bracket is dropped") << QStringLiteral("[x] 1 ] Ἐν\nܒܪܫܝܬ") << false << false;
        QTest::newRow("no letter, Vulgate label later") << QStringLiteral("[1:1] 12\n[Girolamo 1:2] 3") << false
                                                         << false;
        QTest::newRow("no letter, ancient mark") << QStringLiteral("[1:1] 12") << false << true;
        QTest::newRow("label only") << QStringLiteral("[Jerome]") << false << false;
        QTest::newRow("a line without a bracket keeps its text") << QStringLiteral("  \u05D0 ]") << false << false;
        QTest::newRow("Latin letters, unmarked") << QStringLiteral("[Jn 1:1] In principio") << false << false;
        QTest::newRow("a Latin first letter, Greek after it") << QStringLiteral("[1] a\n[2] Ἐν") << false << false;
        QTest::newRow("a Latin first letter, the Vulgate named later")
            << QStringLiteral("[1] a\n[Jerome] Ἐν") << false << false;
        QTest::newRow("empty lines") << QStringLiteral("\n\n[a]\n") << false << true;

        // The characters that steer the labels and the script, fixed seed.
        const QStringList pieces = {QStringLiteral("["), QStringLiteral("]"), QStringLiteral("[["),
                                    QStringLiteral("]]"), QStringLiteral("\n"), QStringLiteral(" "),
                                    QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("\u03B1"),
                                    QStringLiteral("\u05D0"), QStringLiteral("\u0986"), QStringLiteral("\u0710"),
                                    QStringLiteral("Jerome"), QStringLiteral("\u201C")};
        QRandomGenerator random(61);
        for (int row = 0; row < 400; ++row) {
            QString text;
            const int length = random.bounded(12);
            for (int i = 0; i < length; ++i)
                text += pieces.at(random.bounded(pieces.size()));
            QTest::addRow("drawn %d", row) << text << bool(random.bounded(2)) << bool(random.bounded(2));
        }
    }

    void contextMenuScriptIsThePreparedOne()
    {
        QFETCH(QString, text);
        QFETCH(bool, apparatus);
        QFETCH(bool, ancient);
        const Speech::Selection selection = selectionOf(text, apparatus, ancient);
        const int told = int(Speech::contextMenuScript(selection));
        const int prepared = int(Speech::prepareSelection(selection, Speech::Variant::ContextMenu).script);
        QVERIFY2(told == prepared, qPrintable(QStringLiteral("told %1, prepared %2 for \"%3\"")
                                                  .arg(told)
                                                  .arg(prepared)
                                                  .arg(QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")))));
    }

    // The start item reads what was selected when its menu opened, whatever
    // becomes of the area while the menu is open.
    void contextMenuReadsTheSelectionItShowed()
    {
        TextArea bible(QStringLiteral("[আদি ১:১] আদিতে ঈশ্বর\n[আদি ১:২] পৃথিবী"));
        bible.select(QStringLiteral("আদিতে"), 5);
        QMenu menu;
        QVERIFY(SpeechMenus::loadContextual(&bible.edit, &menu));
        bible.select(QStringLiteral("পৃথিবী"), 6);
        bible.edit.setPlainText(QStringLiteral("ἀρχῇ"));
        QCOMPARE(spokenWhenChosen(menu.actions().first(), *engine), QStringLiteral("আদিতে"));
        QCOMPARE(engine->said.last().voice, bangla);
    }

    void editMenu()
    {
        // Bangla in the apparatus pane: no context item, but the Edit menu reads it.
        TextArea notes(QStringLiteral("[১:১] আদিতে: ঈশ্বর"));
        notes.select();
        prepareEditMenu(&notes.edit);
        QVERIFY(startItem->isEnabled());
        QVERIFY(SpeechMenus::_startSpeechMenu_Action(&notes.edit));
        QCOMPARE(engine->said.last().voice, bangla);
        QCOMPARE(engine->said.last().text, QStringLiteral("আদিতে: ঈশ্বর"));
        engine->begin();
        engine->end();

        // A Greek selection without its voice.
        TextArea greekNotes(QStringLiteral("Ἐν ἀρχῇ"));
        greekNotes.select();
        prepareEditMenu(&greekNotes.edit);
        QVERIFY(!startItem->isEnabled());

        // Nothing selected, or a page whose panes the Edit menu does not read.
        TextArea empty(QStringLiteral("আদিতে"));
        prepareEditMenu(&empty.edit);
        QVERIFY(!startItem->isEnabled());
        SpeechMenus::prepareEditMenu(startItem, stopItem, nullptr);
        QVERIFY(!startItem->isEnabled());
        QVERIFY(!stopItem->isEnabled());
    }

    // A context menu opening and a start from the Edit menu show a lone space
    // widened to the six characters read.
    void loneSpaceIsWidened()
    {
        TextArea area(QStringLiteral("আদিতে ঈশ্বর আকাশ"));
        area.select(QStringLiteral(" "), 1);
        QMenu menu;
        QVERIFY(SpeechMenus::loadContextual(&area.edit, &menu));
        QCOMPARE(area.edit.textCursor().selectedText(), QStringLiteral(" ঈশ্বর"));
        QCOMPARE(spokenWhenChosen(menu.actions().first(), *engine), QStringLiteral("ঈশ্বর"));
        engine->begin();
        engine->end();

        area.select(QStringLiteral(" আকাশ"), 1);
        QVERIFY(SpeechMenus::_startSpeechMenu_Action(&area.edit));
        QCOMPARE(area.edit.textCursor().selectedText(), QStringLiteral(" আকাশ"));
        QCOMPARE(engine->said.last().text, QStringLiteral("আকাশ"));
        engine->begin();
        engine->end();

        // Near the end of the text, fewer than six.
        TextArea shortArea(QStringLiteral("আদি ক"));
        shortArea.select(QStringLiteral(" "), 1);
        QMenu other;
        SpeechMenus::loadContextual(&shortArea.edit, &other);
        QCOMPARE(shortArea.edit.textCursor().selectedText(), QStringLiteral(" ক"));
    }

    // Working out the Edit menu's start item never moves a selection: a lone
    // space is judged by the six characters it stands for, which the menu
    // shows once it opens (widenLoneSpace), and the state stays the same.
    void editMenuJudgesALoneSpaceWhereItLies_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("before"); // what comes before the space
        QTest::addColumn<QString>("widened");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Bangla after it") << QStringLiteral("আদিতে ঈশ্বর আকাশ") << QStringLiteral("আদিতে")
                                         << QStringLiteral(" ঈশ্বর") << true;
        QTest::newRow("Greek after it, no Greek voice") << QStringLiteral("আদিতে Ἐν ἀρχῇ") << QStringLiteral("আদিতে")
                                                       << QStringLiteral(" Ἐν ἀρ") << false;
        QTest::newRow("the text ends sooner") << QStringLiteral("আদি ক") << QStringLiteral("আদি")
                                              << QStringLiteral(" ক") << true;
    }

    void editMenuJudgesALoneSpaceWhereItLies()
    {
        QFETCH(QString, text);
        QFETCH(QString, before);
        QFETCH(QString, widened);
        QFETCH(bool, enabled);
        TextArea area(text);
        QTextCursor space(area.edit.document());
        space.setPosition(int(before.size()));
        space.setPosition(int(before.size()) + 1, QTextCursor::KeepAnchor);
        area.edit.setTextCursor(space);
        startItem->setEnabled(!enabled);
        prepareEditMenu(&area.edit);
        QCOMPARE(startItem->isEnabled(), enabled);
        QCOMPARE(area.edit.textCursor().selectedText(), QStringLiteral(" "));
        QCOMPARE(SpeechMenus::loadSpeechMenus(&area.edit), enabled);
        QCOMPARE(area.edit.textCursor().selectedText(), QStringLiteral(" "));

        SpeechMenus::widenLoneSpace(&area.edit);
        QCOMPARE(area.edit.textCursor().selectedText(), widened);
        prepareEditMenu(&area.edit);
        QCOMPARE(startItem->isEnabled(), enabled);
        // Once widened it is no lone space: widening again changes nothing.
        SpeechMenus::widenLoneSpace(&area.edit);
        QCOMPARE(area.edit.textCursor().selectedText(), widened);
    }

    // While no daemon has answered at the engine's address, Start Reading is
    // offered wherever a chosen voice reads the selection, so that a Start can
    // try the address again; once the engine lists its voices, even long after
    // its first listing found nothing, the voice lists fill.
    void offeredUntilTheDaemonAnswers()
    {
        TextArea bible(QStringLiteral("[আদি ১:১] আদিতে ঈশ্বর"));
        bible.select();
        TextArea hebrew(QStringLiteral("\u05D0\u05DC\u05D4\u05D9\u05DD"));
        hebrew.select();
        // An address given up for good offers nothing.
        engine->state = SpeechEngine::Status::Unavailable;
        prepareEditMenu(&bible.edit);
        QVERIFY(!startItem->isEnabled());

        engine->state = SpeechEngine::Status::Starting;
        engine->installed.clear();
        Titbits::mVoices.clear();
        Titbits::voiceHebrew.clear();
        Speech::loadAndCheckVoicesWhenListed();
        engine->failListing(true);
        prepareEditMenu(&bible.edit);
        QVERIFY(startItem->isEnabled());
        QMenu menu;
        QVERIFY(SpeechMenus::loadContextual(&bible.edit, &menu));
        QCOMPARE(captions(menu), QStringList{QStringLiteral("Start Reading")});
        // No voice has been chosen for Hebrew yet.
        prepareEditMenu(&hebrew.edit);
        QVERIFY(!startItem->isEnabled());

        // A Start that found no daemon either lists nothing again.
        engine->failListing(true);
        QVERIFY(Titbits::mVoices.isEmpty());
        engine->finishListing({{QStringLiteral("Bengali"), QStringLiteral("bn_BD")},
                               {QStringLiteral("Hebrew"), QStringLiteral("he_IL")}});
        QCOMPARE(Titbits::mVoices.size(), 2);
        QCOMPARE(Titbits::voiceHebrew, QStringLiteral("Hebrew - he_IL"));
        prepareEditMenu(&hebrew.edit);
        QVERIFY(startItem->isEnabled());
    }

    void stopItemInBangla()
    {
        QVERIFY(Titbits::oleStartSpeaking({bangla, QStringLiteral("আদিতে")}));
        Titbits::banglaInterface = true;
        QMenu menu;
        TextArea area(QStringLiteral("আদিতে"));
        QVERIFY(SpeechMenus::loadContextual(&area.edit, &menu));
        QCOMPARE(captions(menu), QStringList{txt::Titbits::kStopSpeech(QStringLiteral("bn"))});
        QVERIFY(captions(menu).first() != QStringLiteral("Stop Reading"));
        // Recognised in Bangla also while the interface is English again.
        Titbits::banglaInterface = false;
        QVERIFY(SpeechMenus::isSpeechItem(menu.actions().first()));
        QVERIFY(SpeechMenus::doSpeech(menu.actions().first()));
        QVERIFY(!Speaker::instance().isSpeaking());
        QAction unrelated(QStringLiteral("Copy"));
        QVERIFY(!SpeechMenus::isSpeechItem(&unrelated));
        QVERIFY(!SpeechMenus::doSpeech(&unrelated));
    }

    // The speech button says why its scripts cannot be read aloud.
    void speechButtonTip_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("greekInstalled");
        QTest::addColumn<QString>("note");
        QTest::newRow("still listing") << int(SpeechEngine::Status::Starting) << false << QString();
        QTest::newRow("no engine") << int(SpeechEngine::Status::Unavailable) << false
                                   << txt::Titbits::kNoSpeechEngine();
        QTest::newRow("no Greek voice") << int(SpeechEngine::Status::Ready) << false
                                        << QStringLiteral("\n\nNo voice is installed for: Greek");
        QTest::newRow("every voice there") << int(SpeechEngine::Status::Ready) << true << QString();
    }

    void speechButtonTip()
    {
        QFETCH(int, status);
        QFETCH(bool, greekInstalled);
        QFETCH(QString, note);
        engine->state = SpeechEngine::Status(status);
        if (greekInstalled)
            engine->installed.append({QStringLiteral("Greek"), QStringLiteral("el_GR")});
        const QString tip = tipOfASpeechButton();
        QVERIFY(tip.startsWith(txt::Titbits::kVoiceUsageHelpGeneral()));
        if (note.isEmpty())
            QVERIFY(!tip.contains(QStringLiteral("\n\nNo ")));
        else
            QVERIFY2(tip.endsWith(note), qPrintable(tip));
    }

    // Where SPEECHD_ADDRESS names where the daemon is, and none answers there,
    // the speech buttons' tip and the box of their first click name it: the
    // host and port, the socket's path, or the value as it was set where it is
    // no address. Without the variable they tell what to install.
    void speechButtonNamesTheAddress_data()
    {
        QTest::addColumn<QByteArray>("address"); // empty: unset
        QTest::addColumn<QString>("place");      // empty: the value is no address
        QTest::addColumn<QString>("banglaPlace");
        QTest::addColumn<bool>("answersLater");
        QTest::newRow("TCP, host and port") << QByteArray("inet_socket:127.0.0.1:6571")
                                            << QStringLiteral("127.0.0.1, port 6571")
                                            << QStringLiteral("127.0.0.1, পোর্ট 6571") << true;
        QTest::newRow("TCP, a host name and the daemon's port")
            << QByteArray("inet_socket:nosuchhost.invalid") << QStringLiteral("nosuchhost.invalid, port 6560")
            << QStringLiteral("nosuchhost.invalid, পোর্ট 6560") << true;
        QTest::newRow("TCP, nothing given") << QByteArray("inet_socket") << QStringLiteral("127.0.0.1, port 6560")
                                            << QStringLiteral("127.0.0.1, পোর্ট 6560") << false;
        QTest::newRow("a local socket") << QByteArray("unix_socket:/no/such.sock")
                                        << QStringLiteral("the socket /no/such.sock")
                                        << QStringLiteral("সকেট /no/such.sock") << true;
        QTest::newRow("port 0") << QByteArray("inet_socket:127.0.0.1:0") << QString() << QString() << false;
        QTest::newRow("port 70000") << QByteArray("inet_socket:127.0.0.1:70000") << QString() << QString() << false;
        QTest::newRow("no method") << QByteArray("abc") << QString() << QString() << false;
        QTest::newRow("unset") << QByteArray() << QString() << QString() << false;
    }

    void speechButtonNamesTheAddress()
    {
        QFETCH(QByteArray, address);
        QFETCH(QString, place);
        QFETCH(QString, banglaPlace);
        QFETCH(bool, answersLater);
        if (address.isEmpty())
            qunsetenv("SPEECHD_ADDRESS");
        else
            qputenv("SPEECHD_ADDRESS", address);
        const auto restore = qScopeGuard([] {
            qunsetenv("SPEECHD_ADDRESS");
            Titbits::banglaInterface = false;
        });
        engine->state = SpeechEngine::Status::Unavailable;
        engine->answersLater = answersLater;
        for (const QString &lang : {QStringLiteral("en"), QStringLiteral("bn")}) {
            Titbits::banglaInterface = lang == QLatin1String("bn");
            QString note = txt::Titbits::kNoSpeechEngine(lang);
            QString box = txt::Titbits::kInstallSpeechEngine(lang);
            if (!place.isEmpty()) {
                note = txt::Titbits::kNoDaemonAt(lang).arg(lang == QLatin1String("bn") ? banglaPlace : place);
                box = txt::Titbits::kNoDaemonAtBox(lang).arg(lang == QLatin1String("bn") ? banglaPlace : place);
            } else if (!address.isEmpty()) {
                note = txt::Titbits::kNotAnAddress(lang).arg(QString::fromLatin1(address));
                box = txt::Titbits::kNotAnAddressBox(lang).arg(QString::fromLatin1(address));
            }
            const QString tip = tipOfASpeechButton();
            QVERIFY2(tip.endsWith(note), qPrintable(tip));
            QCOMPARE(Speech::missingEngineNotice(lang), box);
        }
    }

    // Without a speech engine, the first click on a speech button says what to
    // install; later clicks in the run, and clicks with an engine, say nothing.
    void missingEngineToldOnce()
    {
        struct Host : SpeechButtonHost
        {
            int preferencesShown = 0;
            bool isMainWindow(const QWidget *) const override { return false; }
            bool originalTextTicked() const override { return false; }
            void showSpeechPreferences() override { ++preferencesShown; }
        } host;
        SpeechButtonHost *const before = std::exchange(speechCanvas::host, &host);
        const auto restoreHost = qScopeGuard([before] { speechCanvas::host = before; });
        QWidget window;
        auto *button = new speechCanvas(&window);
        button->resize(20, 20);
        window.show();
        auto messages = [&window] {
            QStringList texts;
            for (QMessageBox *box : window.findChildren<QMessageBox *>()) {
                if (box->isVisible())
                    texts << box->text();
                box->close();
            }
            QApplication::processEvents();
            return texts;
        };
        for (const auto status : {SpeechEngine::Status::Ready, SpeechEngine::Status::Starting}) {
            engine->state = status;
            button->click();
            QVERIFY(messages().isEmpty());
        }
        QCOMPARE(host.preferencesShown, 2);
        engine->state = SpeechEngine::Status::Unavailable;
        button->click();
        // The preferences wait until the box is read: opened at once, they
        // would cover it.
        QCOMPARE(host.preferencesShown, 2);
        QCOMPARE(messages(), QStringList{txt::Titbits::kInstallSpeechEngine()});
        QTRY_COMPARE(host.preferencesShown, 3);
        button->click();
        QVERIFY(messages().isEmpty());
        QCOMPARE(host.preferencesShown, 4);
    }

    // A Start Reading chosen in a window, whose reading the engine refuses
    // before a word of it is heard, shows one box over that window, at every
    // such Start.
    void failedStartToldOverItsWindow()
    {
        QWidget window;
        window.resize(300, 200);
        window.show();
        TextArea area(QStringLiteral("আদিতে"));
        area.select();
        const auto shownBoxes = [] {
            QList<QMessageBox *> shown;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                    shown << box;
            }
            return shown;
        };
        for (qsizetype start = 1; start <= 2; ++start) {
            QVERIFY(SpeechMenus::_startSpeechMenu_Action(&area.edit, &window));
            QCOMPARE(engine->said.size(), start);
            QVERIFY(shownBoxes().isEmpty());
            engine->fail();
            QTRY_COMPARE(shownBoxes().size(), 1);
            QCOMPARE(shownBoxes().first()->parentWidget(), &window);
            QCOMPARE(shownBoxes().first()->text(), QStringLiteral("Error: voicesM."));
            // No second box comes for the same Start.
            QApplication::processEvents();
            QCOMPARE(shownBoxes().size(), 1);
            shownBoxes().first()->done(QMessageBox::Ok);
            QTRY_VERIFY(shownBoxes().isEmpty());
        }
    }

    // Without SPEECHD_ADDRESS, where something that is no daemon holds the
    // daemon's own socket in the runtime folder, the speech buttons' tip, the
    // box of their first click and the log name that socket, on the
    // program's own client and on Qt's engine alike. Where nothing listens
    // there and no daemon is installed to start, they tell what to install.
    void daemonSocketHeldByAnother_data()
    {
        QTest::addColumn<QByteArray>("chosen"); // VERSILO_SPEECH_ENGINE
        QTest::addColumn<bool>("held");
        QTest::addColumn<FakePeer::Kind>("peer");
        // The voices are asked for while the engine starts, or once it knows
        // where it stands, as a quick peer lets it before the window asks.
        QTest::addColumn<bool>("askedWhileStarting");
        const std::pair<const char *, QByteArray> engines[] = {{"own client", QByteArray()},
                                                                {"Qt's engine", QByteArray("qt")}};
        for (const auto &[name, chosen] : engines) {
            QTest::addRow("%s, a web server", name) << chosen << true << FakePeer::Kind::WebServer << true;
            QTest::addRow("%s, garbage, known before asked", name)
                << chosen << true << FakePeer::Kind::Garbage << false;
            QTest::addRow("%s, nothing listens, no daemon installed", name)
                << chosen << false << FakePeer::Kind::Silent << true;
            QTest::addRow("%s, nothing listens, no daemon installed, known before asked", name)
                << chosen << false << FakePeer::Kind::Silent << false;
        }
    }

    void daemonSocketHeldByAnother()
    {
        QFETCH(QByteArray, chosen);
        QFETCH(bool, held);
        QFETCH(FakePeer::Kind, peer);
        QFETCH(bool, askedWhileStarting);
        QVERIFY(qEnvironmentVariableIsEmpty("SPEECHD_ADDRESS"));
        // A machine without the daemon: nothing to start it with, for the
        // program's own client (which looks in PATH) nor for Qt's engine's
        // client library (which runs SPEECHD_CMD).
        QTemporaryDir nowhere;
        QVERIFY(nowhere.isValid());
        const QByteArray path = qgetenv("PATH");
        const auto restore = qScopeGuard([path] {
            qputenv("PATH", path);
            qunsetenv("SPEECHD_CMD");
            qputenv("VERSILO_SPEECH_ENGINE", "none");
            Titbits::banglaInterface = false;
        });
        qputenv("PATH", QFile::encodeName(nowhere.path()));
        qputenv("SPEECHD_CMD", QFile::encodeName(nowhere.filePath(QStringLiteral("speech-dispatcher"))));
        qputenv("VERSILO_SPEECH_ENGINE", chosen);
        const QString socket = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR"))
                                   .filePath(QStringLiteral("speech-dispatcher/speechd.sock"));
        QVERIFY(QDir().mkpath(QFileInfo(socket).path()));
        std::unique_ptr<FakePeer> stranger;
        if (held) {
            stranger = std::make_unique<FakePeer>(peer, socket);
            QVERIFY(stranger->listening());
        }

        QObject owner;
        Speech::startEngine(&owner);
        const auto backToTheFake = qScopeGuard([this] { Speech::setEngine(engine); });
        SpeechEngine *speech = Speech::engine();
        QVERIFY(speech && speech != engine);
        const QString english = held
            ? QStringLiteral("Reading aloud is not available: no speech daemon (speech-dispatcher) answers at the "
                             "daemon's socket, %1; what listens there does not answer as the daemon does.")
                  .arg(socket)
            : QStringLiteral("no speech engine on this system");
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("speech: ") + english));
        if (askedWhileStarting) {
            QCOMPARE(speech->status(), SpeechEngine::Status::Starting);
            Speech::loadAndCheckVoicesWhenListed();
        }
        QTRY_VERIFY_WITH_TIMEOUT(speech->status() != SpeechEngine::Status::Starting, 15000);
        QCOMPARE(speech->status(), SpeechEngine::Status::Unavailable);
        if (!askedWhileStarting)
            Speech::loadAndCheckVoicesWhenListed();
        if (held)
            QVERIFY(stranger->connections >= 1);

        const QString tip = tipOfASpeechButton();
        QVERIFY2(tip.endsWith(held ? QStringLiteral("\n\n") + english : txt::Titbits::kNoSpeechEngine()),
                 qPrintable(tip));
        for (const QString &lang : {QStringLiteral("en"), QStringLiteral("bn"), QStringLiteral("it")}) {
            const QString note = Speech::availabilityNote(lang);
            const QString box = Speech::missingEngineNotice(lang);
            if (!held) {
                QCOMPARE(note, txt::Titbits::kNoSpeechEngine(lang));
                QCOMPARE(box, txt::Titbits::kInstallSpeechEngine(lang));
                continue;
            }
            QCOMPARE(note, txt::Titbits::kNoDaemonAtSocket(lang).arg(socket));
            QCOMPARE(box, txt::Titbits::kNoDaemonAtSocketBox(lang).arg(socket));
            QVERIFY(!box.contains(QLatin1String("apt install")));
        }
        Titbits::banglaInterface = true;
        QVERIFY2(tipOfASpeechButton().endsWith(held ? txt::Titbits::kNoDaemonAtSocket(QStringLiteral("bn")).arg(socket)
                                                    : txt::Titbits::kNoSpeechEngine(QStringLiteral("bn"))),
                 qPrintable(tipOfASpeechButton()));
    }

    void editMenuStartFailsWithAMessage()
    {
        TextArea area(QStringLiteral("আদিতে"));
        area.select();
        prepareEditMenu(&area.edit);
        QVERIFY(startItem->isEnabled());
        Speech::setEngine(nullptr);
        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        QVERIFY(!SpeechMenus::_startSpeechMenu_Action(&area.edit));
        QCOMPARE(shown, QStringLiteral("Error: voicesM."));
        QVERIFY(engine->said.isEmpty());
    }
};

QTEST_MAIN(TestSpeechMenus)

#include "tst_speechmenus.moc"
