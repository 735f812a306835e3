#include "mainwindowfixture.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "pagekit/designpage.h"
#include "pagekit/listbox.h"

#include <QAccessible>
#include <QComboBox>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

bool settled()
{
    mainWin &win = window();
    return !win.switchingLanguage && win.isVisible() && !win.TimerSyn.isActive() && !win.TimerSearchNormal.isActive()
        && !win.TimerLoad.isActive();
}

bool switchLanguage()
{
    window()._subLang_Action();
    return QTest::qWaitFor([] { return settled(); }, 10000) && QTest::qWaitFor([] {
        QTest::qWait(50);
        return settled();
    });
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// What a screen reader says of a control: its name, or nothing worth saying
// when the name is empty or only a number (the value a pop-up shows).
bool nameSaysNothing(const QString &name)
{
    static const QRegularExpression number(QStringLiteral("^[\\d\\s:.,-]*$"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return number.match(name).hasMatch();
}

// The controls the keyboard reaches on the page on show, each by the path of
// object names that finds it, with its name.
QList<std::pair<QString, QString>> namesOnPage(int page)
{
    mainWin &win = window();
    win.SetToolBar(page);
    QCoreApplication::processEvents();
    QList<std::pair<QString, QString>> names;
    const QList<QWidget *> widgets = win.findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible())
            continue;
        QString path = widget->objectName();
        for (QWidget *up = widget->parentWidget(); up && up != &win; up = up->parentWidget())
            path = up->objectName() + QLatin1Char('/') + path;
        path += QStringLiteral(" (%1)").arg(QLatin1String(widget->metaObject()->className()));
        names.append({path, accessibleName(widget)});
    }
    return names;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Titbits::banglaInterface = false;
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1100, 760), .page = 0, .startUpSteps = true}, &error),
                 qPrintable(error));
    }

    // Every control the keyboard reaches on the seven pages has a name a
    // screen reader can say, in the interface language, also after a switch.
    void everyControlNamed_data()
    {
        QTest::addColumn<bool>("bangla");
        QTest::newRow("English") << false;
        QTest::newRow("Bangla") << true;
    }

    void everyControlNamed()
    {
        QFETCH(bool, bangla);
        if (Titbits::banglaInterface != bangla)
            QVERIFY(switchLanguage());
        QStringList unnamed;
        for (int page = 0; page < 7; ++page) {
            for (const auto &[path, name] : namesOnPage(page)) {
                if (nameSaysNothing(name))
                    unnamed << QStringLiteral("page %1: %2 \"%3\"").arg(page).arg(path, name);
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
        // The names follow the language of the captions.
        const QString lang = bangla ? QStringLiteral("bn") : QStringLiteral("en");
        ReadingPage &r = window().reading();
        QCOMPARE(accessibleName(r.BooksBox), txt::mainWin::kBook(lang));
        const QString verseTo = accessibleName(r.versePop[1]);
        QVERIFY2(verseTo.contains(txt::mainWin::kVerse(lang)), qPrintable(verseTo));
        QVERIFY(verseTo != accessibleName(r.versePop[0]));
    }
};

MAINWINDOW_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
