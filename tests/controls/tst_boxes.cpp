// What a box shows of lines far too long for it: whatever is left out is
// marked by an ellipsis, no cut falls inside a character as the user sees
// it, the box is measured at every line break its label makes, and Qt sizes
// the box on the shortened text, never on the whole.

#include "controls/boxlists.h"

#include "offscreenscreen.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>

namespace {

const QString ellipsis = QStringLiteral("…");

QString repeated(const QString &pattern, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += pattern;
    return text;
}

// A term's name of that many letters in words of seven, as a user may give
// one at the line field's limit.
QString latinName(int letters)
{
    QString name;
    while (name.size() < letters)
        name += (name.size() % 8 == 7) ? QLatin1Char(' ') : QLatin1Char('a' + name.size() % 26);
    return name;
}

// Words of Hebrew letters, each with its dagesh, its vowel and an accent.
QString pointedHebrew(int letters)
{
    const QString consonants = QStringLiteral("אבגדהוזחטיכלמנסעפצקרשת");
    const QString vowels = QStringLiteral("\u05B0\u05B4\u05B5\u05B6\u05B7\u05B8\u05B9\u05BB");
    QString text;
    for (int i = 0; i < letters; ++i) {
        text += consonants.at(i % consonants.size());
        text += QChar(0x05BC);
        text += vowels.at(i % vowels.size());
        text += QChar(0x0591 + i % 20);
        if (i % 5 == 4)
            text += QLatin1Char(' ');
    }
    return text;
}

// The lines a label shows: it breaks at each of these as at a line feed.
// Whatever the text, a lone surrogate half in it too.
QStringList labelLines(QString text)
{
    if (text.isEmpty())
        return {};
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QChar separator : {QChar(u'\r'), QChar(0x2028), QChar(0x2029)})
        text.replace(separator, QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

// A cut there would split what the user sees as one character: a surrogate
// pair, a letter from its marks or variation selector, the parts of a ZWJ
// sequence. Told apart from Qt's own boundaries, which the program cuts at.
bool splitsACharacter(const QString &line, qsizetype at)
{
    if (at <= 0 || at >= line.size())
        return false;
    const QChar before = line.at(at - 1);
    const QChar after = line.at(at);
    const QChar joiner(0x200D);
    return before.isHighSurrogate() || after.isLowSurrogate() || after.isMark() || before == joiner
        || after == joiner;
}

// Why a line the box shows is not one it was given, or an empty string
// when it is an honest shortening of one of them: its beginning and its end
// around an ellipsis, something left out between, cut between graphemes.
QString faultOf(const QString &shown, const QStringList &given)
{
    const qsizetype mark = shown.indexOf(ellipsis);
    if (mark < 0)
        return QStringLiteral("a line shown that was not given, with no ellipsis");
    const QString head = shown.first(mark);
    const QString tail = shown.sliced(mark + ellipsis.size());
    for (const QString &line : given) {
        if (!line.startsWith(head) || !line.endsWith(tail) || head.size() + tail.size() >= line.size())
            continue;
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
        for (const qsizetype cut : {head.size(), line.size() - tail.size()}) {
            graphemes.setPosition(cut);
            if (!graphemes.isAtBoundary() || splitsACharacter(line, cut))
                return QStringLiteral("a cut at %1 of %2 inside a character").arg(cut).arg(line.size());
        }
        return QString();
    }
    return QStringLiteral("an ellipsis between no given line's beginning and end");
}

const QRect smallerScreen(1280, 0, 1024, 600);

} // namespace

class TestBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shortenedLinesAreMarked_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("copies");
        // What ends each copy.
        QTest::addColumn<QString>("separator");
        // In the box's own text, else the explanation under a headline.
        QTest::addColumn<bool>("inText");
        const QString nl = QStringLiteral("\n");
        QTest::newRow("a name of 32,767 letters") << latinName(32767) << 1 << nl << true;
        QTest::newRow("one word of 32,767 letters") << QString(32767, QLatin1Char('r')) << 1 << nl << true;
        QTest::newRow("12 names of 32,767 letters") << latinName(32767) << 12 << nl << false;
        // Few letters to the eye in many UTF-16 units: the two ends of the
        // line fit, and the middle left out between them is still marked.
        QTest::newRow("combining marks")
            << repeated(repeated(QStringLiteral("a\u0300\u0301\u0302\u0303"), 5) + QLatin1Char(' '), 60) << 1 << nl
            << true;
        QTest::newRow("zero-width characters")
            << repeated(repeated(QStringLiteral("a\u200B\u2060"), 6) + QLatin1Char(' '), 60) << 1 << nl << false;
        QTest::newRow("pointed Hebrew") << pointedHebrew(300) << 1 << nl << true;
        // Chakma, written beside Bangla, beyond the BMP: off by two units, so
        // that a cut by units falls inside a pair.
        QTest::newRow("surrogate pairs") << QStringLiteral("xy") + repeated(QStringLiteral("𑄃𑄧𑄀𑄄𑄪 "), 100) << 1 << nl
                                         << true;
        QTest::newRow("a ZWJ emoji sequence at the cut")
            << QStringLiteral("x") + repeated(QStringLiteral("👨\u200D👩\u200D👧\u200D👦 "), 120) << 1 << nl << true;
        // Qt's grapheme finder stops inside the surrogate pair of an emoji
        // that follows a Bangla letter.
        QTest::newRow("an emoji after each Bangla word")
            << repeated(QStringLiteral("কথা😀 "), 400) << 1 << nl << true;
        // Not valid UTF-16: the lines are still told apart, and the box
        // gives way as it does for any other text.
        QTest::newRow("a lone surrogate half, then 128 line feeds")
            << QStringLiteral("x") + QChar(0xD800) + QString(128, QLatin1Char('\n')) << 1 << nl << true;
        QTest::newRow("60 names with a lone surrogate half")
            << QStringLiteral("term") + QChar(0xDC00) << 60 << nl << false;
        // A user's name that Qt would take for markup is text like any other.
        QTest::newRow("a name of 32,767 letters after <b>")
            << QStringLiteral("The entry “<b>") + latinName(32767) + QStringLiteral("” could not be saved.") << 1 << nl
            << true;
        QTest::newRow("12 names of 32,767 letters after &lt;")
            << QStringLiteral("&lt;") + latinName(32767) << 12 << nl << false;
        // The label breaks at each of these as at a line feed.
        for (const auto &[name, separator] : {std::pair("CR", "\r"), std::pair("CR LF", "\r\n"),
                                              std::pair("U+2028", "\u2028"), std::pair("U+2029", "\u2029")}) {
            QTest::addRow("60 names ended by %s", name) << QStringLiteral("term") << 60 << QString::fromUtf8(separator)
                                                        << false;
        }
        QTest::newRow("60 names ended by CR in the box's text") << QStringLiteral("term") << 60 << QStringLiteral("\r")
                                                                << true;
    }

    // Every line the box shows is one it was given or an honest shortening
    // of one; a line not shown whole is whole in the details, and an
    // ellipsis stands where lines were left out; the box is within its
    // screen.
    void shortenedLinesAreMarked()
    {
        QFETCH(QString, line);
        QFETCH(int, copies);
        QFETCH(QString, separator);
        QFETCH(bool, inText);
        QString text;
        for (int i = 1; i <= copies; ++i)
            text += (copies > 1 && line.size() < 100 ? QStringLiteral("%1 %2").arg(line).arg(i) : line) + separator;
        text.chop(separator.size());
        const QString headline = QStringLiteral("These entries could not be saved:");
        QMessageBox box(QMessageBox::Warning, QString(), inText ? text : headline, QMessageBox::Ok);
        if (!inText)
            BoxLists::setExplanation(box, text);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        const QStringList given = labelLines(text) << headline;
        const QStringList shown = labelLines(box.text()) + labelLines(box.informativeText());
        bool leftOut = false;
        for (const QString &row : shown) {
            if (given.contains(row))
                continue;
            if (row == ellipsis) {
                leftOut = true;
                continue;
            }
            const QString fault = faultOf(row, given);
            QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(": ") + row.left(60)));
        }
        for (const QString &row : labelLines(text)) {
            if (shown.contains(row))
                continue;
            QVERIFY2(box.detailedText().contains(row), qPrintable(row.left(60)));
            const bool shortened = std::any_of(shown.cbegin(), shown.cend(), [&row](const QString &shownRow) {
                return shownRow.contains(ellipsis) && faultOf(shownRow, {row}).isEmpty();
            });
            QVERIFY2(shortened || leftOut, qPrintable(QStringLiteral("left out unmarked: ") + row.left(60)));
        }
        const QRect room = box.screen()->availableGeometry();
        QTRY_VERIFY2(room.contains(box.frameGeometry()),
                     qPrintable(QStringLiteral("a box of %1x%2 on a screen of %3x%4")
                                    .arg(box.frameGeometry().width()).arg(box.frameGeometry().height())
                                    .arg(room.width()).arg(room.height())));
    }

    void sizedOnWhatItShows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("explanation");
        const QString name = latinName(32767);
        QTest::newRow("a name of 32,767 letters in the text")
            << QStringLiteral("The entry “%1” could not be saved.").arg(name) << QString();
        QTest::newRow("one word of 32,767 letters in the text") << QString(32767, QLatin1Char('r')) << QString();
        QTest::newRow("12 names of 32,767 letters in the explanation")
            << QStringLiteral("These entries could not be saved:") << QStringList(12, name).join(QLatin1Char('\n'));
    }

    // Qt sizes a box on the text of its labels once it has polished them;
    // by then they hold what the box shows, not the whole text, which for a
    // line of thousands of letters takes Qt seconds to measure.
    void sizedOnWhatItShows()
    {
        QFETCH(QString, text);
        QFETCH(QString, explanation);
        QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok);
        if (!explanation.isEmpty())
            BoxLists::setExplanation(box, explanation);
        struct Watch : QObject
        {
            QStringList polished;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Polish)
                    polished << static_cast<QLabel *>(watched)->text();
                return false;
            }
        } watch;
        const QList<QLabel *> labels = box.findChildren<QLabel *>();
        for (QLabel *label : labels)
            label->installEventFilter(&watch);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.text().size() < 1000);
        QVERIFY(box.informativeText().size() < 1000 * BoxLists::shownLines);
        QVERIFY(!watch.polished.isEmpty());
        for (const QString &polished : std::as_const(watch.polished))
            QVERIFY2(polished.isEmpty() || polished == box.text() || polished == box.informativeText(),
                     qPrintable(QStringLiteral("a label of %1 letters polished").arg(polished.size())));
        QTRY_VERIFY(box.screen()->availableGeometry().contains(box.frameGeometry()));
    }

    void fitsTheScreenItShowsOn_data()
    {
        // Where the box's window is, and where its maker placed the box, if
        // anywhere.
        QTest::addColumn<QPoint>("windowAt");
        QTest::addColumn<QPoint>("placedAt");
        const QPoint onTheSmaller = smallerScreen.topLeft() + QPoint(100, 50);
        const QPoint onTheLarger(100, 50);
        QTest::newRow("over a window on the smaller screen") << onTheSmaller << QPoint();
        QTest::newRow("over a window on the larger screen") << onTheLarger << QPoint();
        QTest::newRow("placed on the smaller screen, its window on the larger") << onTheLarger << onTheSmaller;
    }

    // A box is fitted before Qt places it, over its window, on that window's
    // screen: it fits that screen, not the primary one, and a box placed by
    // its maker fits the screen it was placed on.
    void fitsTheScreenItShowsOn()
    {
        QFETCH(QPoint, windowAt);
        QFETCH(QPoint, placedAt);
        QWidget window;
        window.setGeometry(QRect(windowAt, QSize(600, 400)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.screen(), QGuiApplication::screenAt(windowAt));
        QStringList names;
        for (int i = 1; i <= 200; ++i)
            names << QStringLiteral("term %1").arg(i);
        QMessageBox box(QMessageBox::Warning, QString(), names.join(QLatin1Char('\n')), QMessageBox::Ok, &window);
        if (!placedAt.isNull())
            box.move(placedAt);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QScreen *const screen = QGuiApplication::screenAt(placedAt.isNull() ? windowAt : placedAt);
        const QRect room = screen->availableGeometry();
        QTRY_COMPARE(box.screen(), screen);
        QTRY_VERIFY2(room.contains(box.frameGeometry()),
                     qPrintable(QStringLiteral("a box of %1x%2 on a screen of %3x%4")
                                    .arg(box.frameGeometry().width()).arg(box.frameGeometry().height())
                                    .arg(room.width()).arg(room.height())));
    }

    void userTextReadsAsGiven_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("explanation");
        const QString headline = QStringLiteral("These entries could not be saved:");
        QTest::newRow("<b> in the text") << QStringLiteral("The entry “<b>grace</b>” could not be saved.") << QString();
        QTest::newRow("&lt; in the text") << QStringLiteral("The entry “&lt;grace&gt;” could not be saved.")
                                          << QString();
        QTest::newRow("<i> in the explanation") << headline << QStringLiteral("<i>grace</i>\nmercy");
        QTest::newRow("<b> in a long explanation")
            << headline << QStringLiteral("<b>grace</b>\n") + QStringList(20, QStringLiteral("mercy")).join(QLatin1Char('\n'));
    }

    // A screen reader reads what the box shows: the user's text as it was
    // given, not as markup.
    void userTextReadsAsGiven()
    {
        QFETCH(QString, text);
        QFETCH(QString, explanation);
        // As the program makes its boxes; an empty explanation is none.
        BoxLists::Box box(QMessageBox::Information, text, QMessageBox::Ok);
        BoxLists::setExplanation(box, explanation);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QStringList read;
        const QList<QLabel *> labels = box.findChildren<QLabel *>();
        for (QLabel *label : labels) {
            if (QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(label))
                read << spoken->text(QAccessible::Name);
        }
        const QString all = read.join(QLatin1Char('|'));
        QVERIFY2(read.contains(text), qPrintable(all));
        // The explanation's first line, as it was given, begins a label.
        const QString first = labelLines(explanation).value(0);
        QVERIFY2(std::any_of(read.cbegin(), read.cend(),
                             [&first](const QString &one) { return one.startsWith(first + QLatin1Char('\n')); })
                     || first.isEmpty(),
                 qPrintable(all));
    }
};

int main(int argc, char *argv[])
{
    // Beside the screen the program is tried on, a smaller one to its right.
    const QTemporaryDir folder;
    if (!useOffscreenScreens(folder, {QRect(0, 0, 1280, 800), smallerScreen}))
        return 1;
    QApplication app(argc, argv);
    BoxLists::fitEveryBox();
    TestBoxes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_boxes.moc"
