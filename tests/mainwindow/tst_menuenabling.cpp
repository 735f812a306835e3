/*
 * Checks MenuEnabling::evaluate(), which turns a plain Input record into a list of item states,
 * without building a window. A row starts from on(), changes the fields it is about, and the test
 * then looks items up in the result through find(). The enabling test boils nine items down to one
 * string of marks, so a failing row shows the whole picture at once. The enabled and checked
 * values are optional, and the tests tell an absent value from a false one.
 */
#include "localization/catalogue.h"
#include "localization/localizedtext.h"
#include "mainwindow/frame/menuenabling.h"

#include <QTest>

using MenuEnabling::Input;
using MenuEnabling::ItemState;

// Input travels through the test table's columns as a QVariant, so the meta-type system must know
// it. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Input)

namespace {

// The result points into the list, so the list must outlive it; the tests keep theirs in a local
// variable. Null means that no state was given for the item.
const ItemState *find(const QList<ItemState> &states, MenuItem item)
{
    for (const ItemState &state : states) {
        if (state.item == item)
            return &state;
    }
    return nullptr;
}

// "+" enabled, "-" disabled, "." left alone.
char enabledMark(const QList<ItemState> &states, MenuItem item)
{
    const ItemState *state = find(states, item);
    // An item missing from the list and one whose enabled value is unset both give a dot, so a dot
    // does not prove that the item was reported.
    if (!state || !state->enabled)
        return '.';
    return *state->enabled ? '+' : '-';
}

// The page shown and the page button pressed agree here; pageTicks() sets them apart. The other
// fields keep Input's defaults, which the rows use as "nothing chosen".
Input on(int page)
{
    Input in;
    in.page = page;
    in.pressedPage = page;
    return in;
}

} // namespace

class TestMenuEnabling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The English toolbar captions are compared with literals, so the language is fixed before any
    // row runs.
    void initTestCase() { Localization::setSystemLanguage(QStringLiteral("en")); }

    // Enabled items by page and state, in this order: preferences, character
    // map, word list, start reading, stop reading, create note, the three editors.
    void enabledItems_data()
    {
        QTest::addColumn<Input>("input");
        QTest::addColumn<QString>("expected");
        for (int page = 0; page < 7; ++page) {
            const bool wordTools = page == 1 || page == 5;
            // Both %1 take the same mark, as the character map and the word list go together: page
            // 1 expects "+++---...", page 0 "+-----...".
            QTest::addRow("page %d, nothing chosen", page)
                << on(page) << QStringLiteral("+%1%1---...").arg(QLatin1Char(wordTools ? '+' : '-'));
        }
        Input readable = on(0);
        readable.canReadSelection = true;
        QTest::newRow("reading page, readable selection") << readable << QStringLiteral("+--+--...");
        // Everything that could enable reading or a note is set at once, so the minus signs come
        // from the page alone.
        for (int page : {2, 3, 5, 6}) {
            Input elsewhere = on(page);
            elsewhere.canReadSelection = true;
            elsewhere.refListRow = 4;
            elsewhere.refOtherListRow = 2;
            QTest::addRow("page %d reads nothing, makes no note", page)
                << elsewhere
                << QStringLiteral("+%1%1---...").arg(QLatin1Char(page == 5 ? '+' : '-'));
        }
        Input synopsis = on(4);
        synopsis.canReadSelection = true;
        QTest::newRow("synopsis column readable") << synopsis << QStringLiteral("+--+--...");
        // Speaking wins over a readable selection: start goes off while stop comes on.
        Input speaking = on(0);
        speaking.canReadSelection = true;
        speaking.speaking = true;
        QTest::newRow("speaking on the reading page") << speaking << QStringLiteral("+---+-...");
        // Stop is offered even on a page where reading cannot be started, so speech begun
        // elsewhere can be ended.
        Input speakingConc = on(5);
        speakingConc.speaking = true;
        QTest::newRow("speaking on the concordance page") << speakingConc << QStringLiteral("+++-+-...");
        // Row 0 is a valid choice; a test for a row above zero would lose the first verse.
        Input verse = on(0);
        verse.refListRow = 0;
        QTest::newRow("verse chosen on the reading page") << verse << QStringLiteral("+----+...");
        // Each list counts on its own page: the same row 3 gives no note on page 0 but does on
        // page 1.
        Input otherList = on(0);
        otherList.refOtherListRow = 3;
        QTest::newRow("word result chosen, reading page shown") << otherList << QStringLiteral("+-----...");
        Input result = on(1);
        result.refOtherListRow = 3;
        QTest::newRow("word result chosen on the word page") << result << QStringLiteral("+++--+...");
        // An open editor turns the three editor marks from "left alone" to "disabled".
        Input editor = on(6);
        editor.editorOpen = true;
        QTest::newRow("an editor open") << editor << QStringLiteral("+--------");
    }

    void enabledItems()
    {
        QFETCH(Input, input);
        QFETCH(QString, expected);
        const QList<ItemState> states = MenuEnabling::evaluate(input);
        using enum MenuItem;
        QString marks;
        // This order gives each position in the expected strings its meaning; changing it means
        // changing every row.
        for (MenuItem item : {menuPreferences, utilAlpha, utilInserter, StartSpeechMenu, stopSpeechMenu,
                              editCreateNote, utilIntro, utilNotes, utilEditor})
            marks += QLatin1Char(enabledMark(states, item));
        QCOMPARE(marks, expected);
        // Save is captioned here but never offered by the main window.
        QVERIFY(!find(states, fileSave)->enabled.has_value());
    }

    // The View menu ticks the page whose button is pressed, and only it.
    void pageTicks_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pressed");
        for (int page = 0; page < 7; ++page)
            QTest::addRow("page %d", page) << page << page;
        // No index equals -1, so all seven ticks must be off although page 3 is shown.
        QTest::newRow("no button pressed") << 3 << -1;
    }

    void pageTicks()
    {
        QFETCH(int, page);
        QFETCH(int, pressed);
        Input in = on(page);
        in.pressedPage = pressed;
        const QList<ItemState> states = MenuEnabling::evaluate(in);
        for (int i = 0; i < 7; ++i) {
            const ItemState *state = find(states, MenuEnabling::pageItems[i]);
            // The tick must be present even when it is false, and the next line dereferences it.
            QVERIFY(state && state->checked);
            QCOMPARE(*state->checked, i == pressed);
        }
    }

    void captionsAndBold_data()
    {
        QTest::addColumn<bool>("toolbar");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("toolbarCaption");
        QTest::newRow("shown, English") << true << false << false << QStringLiteral("Hide Toolbar");
        QTest::newRow("hidden, English, bold") << false << false << true << QStringLiteral("Show Toolbar");
        QTest::newRow("hidden, Bangla") << false << true << false
                                        << txt::Titbits::kShowBar(QStringLiteral("bn"));
    }

    void captionsAndBold()
    {
        QFETCH(bool, toolbar);
        QFETCH(bool, bangla);
        QFETCH(bool, bold);
        QFETCH(QString, toolbarCaption);
        Input in = on(2);
        in.toolbarVisible = toolbar;
        in.banglaInterface = bangla;
        in.textBold = bold;
        const QList<ItemState> states = MenuEnabling::evaluate(in);
        using enum MenuItem;
        QCOMPARE(find(states, viewToolbar)->caption, toolbarCaption);
        const QString lang = bangla ? QStringLiteral("bn") : QString();
        // Expected captions come from the catalogue, so a rewording there needs no change here,
        // unlike the English toolbar literals above.
        QCOMPARE(find(states, fileSave)->caption, txt::Titbits::kSave(lang));
        QCOMPARE(find(states, utilInserter)->caption, txt::Titbits::kInserter(lang));
        QCOMPARE(*find(states, FontsBold)->checked, bold);
        // Guards the row itself: if the Bangla entry were the English text, the caption comparison
        // would pass without showing that the language was switched.
        if (bangla)
            QVERIFY(toolbarCaption != QLatin1String("Show Toolbar"));
        // The other View captions are the menu bar's own.
        QVERIFY(find(states, viewRef)->caption.isEmpty());
    }
};

// A core application without a GUI is enough, as no widget is made.
QTEST_GUILESS_MAIN(TestMenuEnabling)
#include "tst_menuenabling.moc"
