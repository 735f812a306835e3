// Part of a passage chosen by real keys on a desktop, as a reader without a
// mouse does: Tab into the reading page's passage, the caret moved by the
// arrow keys, five characters selected with Shift, copied by Ctrl+C, and the
// Menu key's menu copying them and reading them aloud. In each interface
// language; an Italian system wants a window made on it, in a run of its own.

#include "mainwindowfixture.h"
#include "genesisoneone.h"

#include "../speech/fakespeechengine.h"
#include "menuwatch.h"
#include "ondesktop.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "settings/settings.h"
#include "shell/app.h"
#include "speech/speaker.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextEdit>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

// Keys sent to the display, one after the other, as a keyboard sends them.
bool press(const QStringList &keys)
{
    return QProcess::execute(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys) == 0;
}

// One key of a menu's walk, sent through the display.
bool pressInMenu(QMenu *, MenuWatch::Key key)
{
    return press({MenuWatch::keyName(key)});
}

// The widget the Tab key leaves for the pane: the one before it in the
// window's Tab order that takes the focus now.
QWidget *beforeInTabOrder(QWidget *pane)
{
    for (QWidget *w = pane->previousInFocusChain(); w != pane; w = w->previousInFocusChain()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->window() == pane->window())
            return w;
    }
    return nullptr;
}

void languages(const char *language, bool bangla)
{
    QTest::addColumn<bool>("bangla");
    QTest::newRow(language) << bangla;
}

} // namespace

class TestDesktopSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void englishSystem_data()
    {
        languages("English", false);
        languages("Bangla", true);
    }
    void englishSystem() { fiveCharacters(QStringLiteral("en")); }

    void italianSystem_data() { languages("Italian", false); }
    void italianSystem() { fiveCharacters(QStringLiteral("it")); }

private:
    void fiveCharacters(const QString &system)
    {
        QFETCH(bool, bangla);
        MainWindowFixture::Options options{.windowSize = QSize(1000, 700), .page = 0, .startUpSteps = true};
        options.systemLanguage = system;
        MAINWINDOW_IN_INTERFACE(options, bangla);
        QTRY_VERIFY2(window().frameGeometry() != window().geometry(), "no window manager framed the window");
        FakeSpeechEngine engine;
        engine.installed = {{QStringLiteral("Bengali"), QStringLiteral("bn_BD")}};
        Speech::setEngine(&engine);
        Titbits::voiceBangla = QStringLiteral("Bengali - bn_BD");
        const auto silent = qScopeGuard([] { Speech::setEngine(nullptr); });

        // Genesis 1 listed and its first verse chosen; the helper's own check
        // reads the row's English title.
        chooseOnReadingPage();
        ReadingPage &page = window().reading();
        QTextEdit *pane = page.bibleFld;
        QTRY_VERIFY(page.RefList->currentItem() == page.RefList->topLevelItem(0) && !pane->document()->isEmpty());
        const QString line = pane->document()->firstBlock().text();
        // The verse's first five characters, after its reference.
        const int verse = int(line.indexOf(QStringLiteral("] "))) + 2;
        QVERIFY2(verse > 2 && verse < 12, qPrintable(line));
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
        graphemes.setPosition(verse);
        for (int i = 0; i < 5; ++i)
            graphemes.toNextBoundary();
        const QString five = line.mid(verse, graphemes.position() - verse);
        QVERIFY2(five.size() >= 5, qPrintable(five));

        QVERIFY(OnDesktop::inFront(&window()));
        QWidget *before = beforeInTabOrder(pane);
        QVERIFY(before);
        before->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(before->hasFocus());
        QVERIFY(press({QStringLiteral("Tab")}));
        QTRY_VERIFY(pane->hasFocus());
        QVERIFY(press(QStringList{QStringLiteral("ctrl+Home")} + QStringList(verse, QStringLiteral("Right"))));
        QTRY_COMPARE(pane->textCursor().position(), verse);
        QVERIFY(press(QStringList(5, QStringLiteral("shift+Right"))));
        QTRY_COMPARE(pane->textCursor().selectedText(), five);

        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("before"));
        QVERIFY(press({QStringLiteral("ctrl+c")}));
        QTRY_COMPARE(clipboard->text(), five);

        const QString lang = Titbits::interfaceLanguage();
        const QString copy = txt::Titbits::kCopy(lang);
        const QString readAloud = txt::Titbits::kStartSpeech(lang);
        clipboard->setText(QStringLiteral("before"));
        {
            MenuWatch choice(copy, pressInMenu);
            QVERIFY(press({QStringLiteral("Menu")}));
            QTRY_VERIFY_WITH_TIMEOUT(choice.chosen, 10000);
            QVERIFY2(!choice.closedByItself, "the menu closed before its item was chosen");
            QVERIFY2(choice.items.contains(readAloud), qPrintable(choice.items.join(QLatin1String(" | "))));
        }
        QTRY_COMPARE(clipboard->text(), five);
        QTRY_VERIFY(!QApplication::activePopupWidget() && pane->hasFocus());
        QCOMPARE(pane->textCursor().selectedText(), five);
        {
            MenuWatch choice(readAloud, pressInMenu);
            QVERIFY(press({QStringLiteral("Menu")}));
            QTRY_VERIFY_WITH_TIMEOUT(choice.chosen, 10000);
            QVERIFY2(!choice.closedByItself, "the menu closed before its item was chosen");
        }
        QTRY_COMPARE(engine.said.size(), 1);
        QCOMPARE(engine.said.last().voice, Titbits::voiceBangla);
        QVERIFY2(engine.said.last().text.contains(five), qPrintable(engine.said.last().text));
        engine.begin();
        engine.end();
        QTRY_VERIFY(!Speaker::instance().isSpeaking());
    }
};

int main(int argc, char *argv[])
{
    return MainWindowFixture::exec<TestDesktopSelection, App>(argc, argv);
}
#include "tst_desktopselection.moc"
