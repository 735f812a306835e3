/*
 * Compares the items of three toolbars with tables of names, captions and styles, then tests the
 * caption language and the signal a click sends. The table tests share checkItems(). Captions
 * depend on a process-wide language, which initTestCase() sets to English before the first test,
 * so a test that changes it has to set it back.
 */
#include "controls/toolbars.h"
#include "localization/catalogue.h"
#include "localization/localizedtext.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

class TestToolbars : public QObject
{
    Q_OBJECT

    struct Expected
    {
        const char *name;
        QString caption;
        DesignerToolbar::ButtonStyle style;
    };

    static void checkItems(const DesignerToolbar &bar, const QList<Expected> &expected)
    {
        const QList<QAction *> items = bar.items();
        // Must come before the loop: a wrong count returns here, so expected[i] is not read past
        // its end.
        QCOMPARE(items.size(), expected.size());
        // The widget's own action list must match in order too, so no stray action can sit beside
        // the items.
        QCOMPARE(bar.actions(), items);
        for (qsizetype i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i]->objectName(), QLatin1String(expected[i].name));
            QCOMPARE(items[i]->text(), expected[i].caption);
            QCOMPARE(DesignerToolbar::styleOf(items[i]), expected[i].style);
            QCOMPARE(items[i]->isCheckable(), expected[i].style == DesignerToolbar::ToggleButton);
            QVERIFY(items[i]->isEnabled());
            // QAction gives its text as tool tip when none is set, so both an empty tip and the
            // caption pass.
            QVERIFY(items[i]->toolTip().isEmpty() || items[i]->toolTip() == items[i]->text());
            // Looks the item up by name among the bar's direct children. Two items sharing a name
            // would fail here, since the lookup gives the same action for both.
            QVERIFY(bar.findChild<QAction *>(QLatin1String(expected[i].name), Qt::FindDirectChildrenOnly) == items[i]);
        }
    }

private Q_SLOTS:
    void initTestCase() { Localization::setSystemLanguage(QStringLiteral("en")); }

    void mainWindowToolbar()
    {
        Toolbar1 bar;
        const QString untitled = QStringLiteral("Untitled");
        const auto toggle = DesignerToolbar::ToggleButton;
        // The table is in display order, not number order: ToolItem13 comes seventh, before
        // ToolItem7.
        checkItems(bar, {{"ToolItem1", untitled, toggle}, {"ToolItem2", untitled, toggle}, {"ToolItem3", untitled, toggle},
                         {"ToolItem4", untitled, toggle}, {"ToolItem5", untitled, toggle}, {"ToolItem6", untitled, toggle},
                         {"ToolItem13", untitled, DesignerToolbar::Space},
                         {"ToolItem7", QStringLiteral("Biblical Aids"), toggle}});
        // The named members must point to the very actions in the list, here at index 6 and 7.
        QCOMPARE(bar.ToolItem13, bar.items().at(6));
        QCOMPARE(bar.ToolItem7, bar.items().at(7));
    }

    void preferencesToolbar()
    {
        Toolbar2 bar;
        const auto toggle = DesignerToolbar::ToggleButton;
        checkItems(bar, {{"ToolItem1", QStringLiteral("General"), toggle},
                         {"ToolItem2", QStringLiteral("Ancient Versions"), toggle},
                         {"ToolItem3", QStringLiteral("Text Reading"), toggle}});
    }

    void versionsToolbar()
    {
        Toolbar3 bar;
        const auto toggle = DesignerToolbar::ToggleButton;
        checkItems(bar, {{"ToolItem1", QStringLiteral("Untitled"), toggle}, {"ToolItem2", QStringLiteral("Untitled"), toggle}});
    }

    // Captions are read in the system's language when the toolbar is made.
    void captionsInTheSystemLanguage()
    {
        Localization::setSystemLanguage(QStringLiteral("it"));
        Toolbar2 bar;
        // Set back before the comparisons, because a failing one returns at once and would leave
        // Italian to the tests that follow. It also shows that a finished toolbar keeps its
        // captions.
        Localization::setSystemLanguage(QStringLiteral("en"));
        QCOMPARE(bar.ToolItem1->text(), txt::Titbits::kGeneral(QStringLiteral("it")));
        // Without this, a catalogue that answered in English for Italian would pass the comparison
        // above.
        QVERIFY(bar.ToolItem1->text() != QStringLiteral("General"));
    }

    // A click hands the button to the owner; the space between cannot be
    // clicked.
    void actionNamesTheButton()
    {
        Toolbar1 bar;
        bar.show();
        // The bar has to be on screen and laid out, so that the clicks land on real button areas.
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy action(&bar, &DesignerToolbar::Action);
        QTest::mouseClick(bar.widgetForAction(bar.ToolItem3), Qt::LeftButton);
        QCOMPARE(action.count(), 1);
        QCOMPARE(action.at(0).at(0).value<QAction *>(), bar.ToolItem3);
        // The button is a toggle that starts unchecked, so one click leaves it checked.
        QVERIFY(bar.ToolItem3->isChecked());
        QVERIFY(!qobject_cast<QToolButton *>(bar.widgetForAction(bar.ToolItem13)));
        QTest::mouseClick(bar.widgetForAction(bar.ToolItem13), Qt::LeftButton);
        // Still 1, the count from the click on ToolItem3: the click on the space added nothing.
        QCOMPARE(action.count(), 1);
    }
};

QTEST_MAIN(TestToolbars)
#include "tst_toolbars.moc"
