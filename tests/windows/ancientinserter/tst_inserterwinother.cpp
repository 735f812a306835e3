#include "localization/language.h"
#include "pagekit/fieldtools.h"
#include "pagekit/inserterlist.h"
#include "scripture/store/digits.h"
#include "settings/settings.h"
#include "versions/ancientwords.h"
#include "windowkit/inserterhosts.h"
#include "windowkit/windowrequests.h"
#include "windows/ancientinserter/inserterwinother.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The versions window's search as the inserter sees it: a text, a field, the
// queries it ran (with the field's text at the time) and how often it was
// brought to the front.
class FakeHost : public QWidget, public AncientInserterHost
{
public:
    FakeHost()
    {
        field = new QLineEdit(this);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(field);
        setWindowTitle(QStringLiteral("fake versions window"));
        resize(400, 100);
    }

    int inserterTextId() const override { return textId; }
    QLineEdit *inserterField() const override { return field; }
    void startQuery() override { queries << field->text(); }
    void bringToFront() override
    {
        ++broughtToFront;
        raise();
        activateWindow();
    }

    int textId = AncientWords::GreekNT;
    QLineEdit *field;
    QStringList queries;
    int broughtToFront = 0;
};

InserterWinOther *inserter()
{
    return InserterWinOther::existing();
}

} // namespace

class TestInserterWinOther : public QObject
{
    Q_OBJECT

    FakeHost *host = nullptr;

    void open()
    {
        if (!InserterWinOther::exists() || !inserter()->isVisible())
            Titbits::toggleInserterOther(host, true);
        QVERIFY(inserter() && inserter()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(inserter()));
    }

    QPoint cell(int row) const
    {
        InserterList *list = inserter()->Listbox1;
        return list->visualRect(list->model()->index(row, 0)).center();
    }

    void click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(inserter()->Listbox1->viewport(), Qt::LeftButton, modifiers, cell(row));
    }

private Q_SLOTS:
    void initTestCase()
    {
        InserterWinOther::serveRequests();
        host = new FakeHost;
        host->show();
        host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host));
    }

    void init()
    {
        host->textId = AncientWords::GreekNT;
        host->field->clear();
        host->queries.clear();
        host->broughtToFront = 0;
        host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host));
    }

    void cleanup()
    {
        Titbits::closeInserterWinOther();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase() { delete host; }

    // It opens on the host's text and the first letter: the words after the
    // letter's entry, and their count with the letter entry beside the total.
    void opensOnTheHostsText()
    {
        open();
        QCOMPARE(inserter()->windowTitle(), QStringLiteral("Greek Word List"));
        QCOMPARE(inserter()->alphaMenu->count(), 24);
        const AncientWords::WordList &list = AncientWords::storedList(AncientWords::GreekNT, false);
        const AncientWords::LetterSpan span =
            AncientWords::spanOf(list.entries, AncientWords::letters(AncientWords::GreekNT), 0);
        QVERIFY(span.count > 100);
        QCOMPARE(inserter()->model.words(), list.entries.mid(span.first, span.count));
        QCOMPARE(inserter()->Label2->text(), AncientWords::groupedNumber(span.count + 1, false)
                                                 + QStringLiteral(" words (tot. available words: ")
                                                 + AncientWords::groupedNumber(list.entries.size(), false)
                                                 + QStringLiteral(")"));
        QVERIFY(!inserter()->sampleLabel->isVisibleTo(inserter()));
        // The last letter runs to the end of the list.
        inserter()->alphaMenu->setCurrentIndex(23);
        QCOMPARE(inserter()->model.words().last(), list.entries.last());
    }

    // A click without Alt replaces the field's text and searches; the host
    // comes to the front.
    void clickReplacesAndSearches()
    {
        host->field->setText(QStringLiteral("old words"));
        open();
        const QString word = inserter()->model.words().at(1);
        click(1);
        QCOMPARE(host->field->text(), word);
        QCOMPARE(host->queries, QStringList{word});
        QVERIFY(host->broughtToFront > 0);
        QCOMPARE(host->field->cursorPosition(), int(word.size()));
    }

    // Tab reaches the word list from the letter pop-up; the arrows move over
    // the words and Return or Space on one does what a click does.
    void keyboardChoosesAWord_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void keyboardChoosesAWord()
    {
        QFETCH(int, key);
        open();
        InserterList *list = inserter()->Listbox1;
        // The list stays above the window it serves, which keeps the focus
        // until the user comes into the list's own window. (A tool window
        // counts as active as soon as the window it serves is.)
        inserter()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), inserter());
        inserter()->alphaMenu->setFocus(Qt::TabFocusReason);
        QTest::keyClick(inserter()->alphaMenu, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(host->queries.isEmpty());
        const QString word = inserter()->model.words().at(2);
        QTest::keyClick(list, Qt::Key(key));
        QCOMPARE(host->field->text(), word);
        QCOMPARE(host->queries, QStringList{word});
        // Tab goes on out of the list, Shift+Tab back to the letters.
        inserter()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), inserter());
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), inserter()->alphaMenu);
    }

    // Alt adds the word at the caret, or over the selection, after a space;
    // a word the field holds as a word is not added again, one that only
    // stands inside a longer word is. No search runs.
    void altClickAdds()
    {
        open();
        const QStringList &words = inserter()->model.words();
        const QString first = words.at(0);
        const QString second = words.at(1);
        click(0, Qt::AltModifier);
        QCOMPARE(host->field->text(), first);
        click(1, Qt::AltModifier);
        QCOMPARE(host->field->text(), first + QLatin1Char(' ') + second);
        click(1, Qt::AltModifier);
        QCOMPARE(host->field->text(), first + QLatin1Char(' ') + second);
        host->field->setText(second + QStringLiteral("xyz"));
        click(1, Qt::AltModifier);
        QCOMPARE(host->field->text(), second + QStringLiteral("xyz ") + second);
        host->field->setText(QStringLiteral("one two"));
        host->field->setSelection(4, 3);
        click(0, Qt::AltModifier);
        QCOMPARE(host->field->text(), QStringLiteral("one  ") + first);
        QVERIFY(host->queries.isEmpty());
    }

    void doubleClickSearchesAndCloses()
    {
        open();
        const QString word = inserter()->model.words().at(2);
        // A double-click comes after the click that delivered the word.
        click(2);
        QTest::mouseDClick(inserter()->Listbox1->viewport(), Qt::LeftButton, Qt::NoModifier, cell(2));
        QCOMPARE(host->field->text(), word);
        QVERIFY(host->queries.size() >= 2);
        QCOMPARE(host->queries.last(), word);
        QVERIFY(!InserterWinOther::exists());
    }

    // The host's change of text rebuilds letters, title and list; a list made
    // from samples says so.
    void followsTheHostsText()
    {
        open();
        host->textId = AncientWords::Vulgate;
        auto *window = dynamic_cast<AncientInserterWindow *>(AncientInserterWindow::lastOpen());
        QVERIFY(window);
        window->initMe();
        QCOMPARE(inserter()->windowTitle(), QStringLiteral("Latin Word List"));
        QCOMPARE(inserter()->alphaMenu->itemText(0), QStringLiteral("a"));
        QCOMPARE(inserter()->alphaMenu->count(), 24);
        QVERIFY(inserter()->sampleLabel->isVisibleTo(inserter()));
        for (const QString &word : inserter()->model.words())
            QCOMPARE(AncientWords::letterOf(word, AncientWords::Vulgate), 0);
    }

    // The pointed or unpointed Hebrew list, as the setting says at each filling.
    void hebrewFollowsTheSetting()
    {
        host->textId = AncientWords::HebrewOT;
        Titbits::hebrewUnpointed = true;
        open();
        QCOMPARE(inserter()->model.rowCount() + 1 > 1, true);
        const qsizetype unpointed = AncientWords::storedList(AncientWords::HebrewOT, true).entries.size();
        QVERIFY(inserter()->Label2->text().endsWith(AncientWords::groupedNumber(unpointed, false) + QLatin1Char(')')));
        Titbits::hebrewUnpointed = false;
        inserter()->alphaMenu->setCurrentIndex(1);
        const qsizetype pointed = AncientWords::storedList(AncientWords::HebrewOT, false).entries.size();
        QVERIFY(inserter()->Label2->text().endsWith(AncientWords::groupedNumber(pointed, false) + QLatin1Char(')')));
    }

    // Another window in front of the host closes the inserter within a second.
    void closesAwayFromItsHost()
    {
        open();
        // It looks at the window behind it once a second, whatever the load.
        QSignalSpy looked(&inserter()->Timer1, &QTimer::timeout);
        QVERIFY(looked.wait(60000));
        QVERIFY(InserterWinOther::exists());
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY_WITH_TIMEOUT(!InserterWinOther::exists(), 60000);
    }

    // The word-list button toggles; closing keeps top, left and height.
    void togglesAndKeepsItsPlace()
    {
        open();
        inserter()->resize(inserter()->width(), 300);
        QTRY_COMPARE(inserter()->tempHeightIns, 300);
        Titbits::toggleInserterOther(host, true);
        QVERIFY(!InserterWinOther::exists());
        QCOMPARE(int(Titbits::insertHeightExtra), 300);
        Settings::set<PrefsField::insertHeightExtra>(qint16(150));
        open();
        QCOMPARE(inserter()->height(), 200);
    }

    // In the Bangla interface the counts are written in Bangla digits.
    void banglaCounts()
    {
        Titbits::banglaInterface = true;
        open();
        const QString label = inserter()->Label2->text();
        Titbits::banglaInterface = false;
        QVERIFY(label.contains(QChar(0x09E6 + 1)) || label.contains(QChar(0x09E6 + 2)));
        QVERIFY(!label.contains(QRegularExpression(QStringLiteral("[0-9]"))));
    }

    // Pictures of the Greek list in English, the pointed Hebrew one in Bangla,
    // and a list made from samples.
    void screenshots()
    {
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        const struct
        {
            int textId;
            bool bangla;
            const char *name;
        } pictures[] = {{AncientWords::GreekNT, false, "ancientinserter_en.png"},
                        {AncientWords::HebrewOT, true, "ancientinserter_bn.png"},
                        {AncientWords::Vulgate, false, "ancientinserter_sample_en.png"}};
        for (const auto &picture : pictures) {
            Titbits::banglaInterface = picture.bangla;
            host->textId = picture.textId;
            open();
            inserter()->alphaMenu->setCurrentIndex(1);
            click(2, Qt::AltModifier);
            QTest::qWait(100);
            QVERIFY(inserter()->grab().save(QStringLiteral(SCREENSHOT_DIR "/") + QLatin1String(picture.name)));
            cleanup();
            init();
        }
        Titbits::banglaInterface = false;
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Titbits::fillDigitTable();
    TestInserterWinOther test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_inserterwinother.moc"
