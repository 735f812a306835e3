/*
 * Tries LabelFit::misfits on small windows and LabelFit::shownText on short strings, each with a
 * known outcome. A misfits row carries just the name of a case: build makes the controls for it
 * and returns the object names the report must hold, and an empty list means there must be no
 * fault at all. Text widths come from the metrics of the font in use, so the cases do not hang on
 * one font's pixel sizes.
 */
#include "labelfit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// Shared by most cases of build. In the shownText test a fetched variable of the same name hides
// it.
const QString caption = QStringLiteral("Sempre in bengalese");

// The advance comes back as a whole number, so the cases add or take off a few pixels to stay
// clear of rounding and of the helper's one pixel of slack.
int textWidth(const QWidget *control, const QString &text)
{
    return control->fontMetrics().horizontalAdvance(text);
}

// How far in from a check box's left edge its text begins.
int indicatorRoom(QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
}

// widthMore decides the outcome: 2 leaves the text room, a negative value beyond the slack cuts
// it. The 4 px added to the line height keep the height out of the question. The host owns the
// label and deletes it.
QLabel *label(QWidget *host, const char *name, const QString &text, int widthMore, Qt::Alignment align = Qt::AlignLeft)
{
    auto *control = new QLabel(text, host);
    control->setObjectName(QLatin1String(name));
    control->setAlignment(align | Qt::AlignVCenter);
    control->setGeometry(10, 10, textWidth(control, text) + widthMore, control->fontMetrics().height() + 4);
    return control;
}

// With counted false the width is that of the text alone, as if the indicator had been forgotten.
// If the text starts at 20 and is 130 wide, the box gets 132 instead of 152, which leaves 112 for
// the text.
QCheckBox *checkBox(QWidget *host, int widthMore, bool counted)
{
    auto *box = new QCheckBox(caption, host);
    box->setObjectName(QStringLiteral("box"));
    // A passing size, so that the style has a real rectangle to lay out when asked where the text
    // starts.
    box->resize(400, 20);
    const int room = counted ? indicatorRoom(box) : 0;
    box->setGeometry(10, 40, room + textWidth(box, caption) + widthMore, 20);
    return box;
}

// The small windows the table's rows are made of, with the names of the
// controls the helper must find at fault.
QStringList build(const QString &kind, QWidget *host)
{
    if (kind == QLatin1String("label fits")) {
        label(host, "fits", caption, 2);
        return {};
    }
    if (kind == QLatin1String("label narrow")) {
        label(host, "narrow", caption, -6);
        return {QStringLiteral("narrow")};
    }
    if (kind == QLatin1String("right-aligned label narrow")) {
        // Too wide a text aligned right runs out at the left edge; the width check has to find
        // that too.
        label(host, "right", QStringLiteral("Visualizza "), -8, Qt::AlignRight);
        return {QStringLiteral("right")};
    }
    if (kind == QLatin1String("wrapped label short")) {
        QLabel *wrapped = label(host, "wrapped", caption + QLatin1Char(' ') + caption, 0);
        wrapped->setWordWrap(true);
        // Wide enough for one copy of the caption, so the two copies wrap, and the height of a
        // single line is too little for them.
        wrapped->resize(textWidth(wrapped, caption) + 4, wrapped->fontMetrics().height() + 2);
        return {QStringLiteral("wrapped")};
    }
    if (kind == QLatin1String("wrapped label tall enough")) {
        QLabel *wrapped = label(host, "wrapped", caption + QLatin1Char(' ') + caption, 0);
        wrapped->setWordWrap(true);
        wrapped->resize(textWidth(wrapped, caption) + 4, 2 * wrapped->fontMetrics().lineSpacing() + 4);
        return {};
    }
    if (kind == QLatin1String("rich label narrow")) {
        // The bold words are wider than the plain text the width was taken from.
        QLabel *rich = label(host, "rich", caption, 2);
        // The label keeps the width set for the plain text. Its format is left automatic, so the
        // tags alone make it rich text.
        rich->setText(QLatin1String("<b>") + caption + QLatin1String("</b>"));
        return {QStringLiteral("rich")};
    }
    if (kind == QLatin1String("check box leaves room for its indicator")) {
        checkBox(host, 2, true);
        return {};
    }
    if (kind == QLatin1String("check box forgets its indicator")) {
        checkBox(host, 2, false);
        return {QStringLiteral("box")};
    }
    if (kind == QLatin1String("button mnemonic not measured")) {
        auto *button = new QPushButton(QStringLiteral("&Cerca"), host);
        button->setObjectName(QStringLiteral("button"));
        button->setGeometry(10, 10, 200, 30);
        // Room for "Cerca" alone: the "&" draws no letter.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // What the style keeps for itself: a button 200 wide with contents of 188 has an inset of
        // 12, and a text of 40 then makes it 53 wide. Counting the "&" as a letter would report
        // this button.
        const int inset = button->width()
            - button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        button->resize(inset + textWidth(button, QStringLiteral("Cerca")) + 1, button->height());
        return {};
    }
    if (kind == QLatin1String("combo item not shown narrow")) {
        auto *combo = new QComboBox(host);
        combo->setObjectName(QStringLiteral("combo"));
        // The first item added becomes the current one, and it fits. The fault lies in the second,
        // which is not on show.
        combo->addItems({QStringLiteral("OT"), caption + caption});
        combo->setGeometry(10, 10, textWidth(combo, caption) + 10, 24);
        return {QStringLiteral("combo")};
    }
    if (kind == QLatin1String("group title narrow")) {
        auto *group = new QGroupBox(caption + caption, host);
        group->setObjectName(QStringLiteral("group"));
        group->setGeometry(10, 10, textWidth(group, caption), 80);
        return {QStringLiteral("group")};
    }
    if (kind == QLatin1String("label over check box text")) {
        checkBox(host, 2, true);
        QLabel *note = label(host, "note", QStringLiteral("(solo concord. multipla)"), 2);
        const QCheckBox *box = host->findChild<QCheckBox *>();
        // The label starts 20 px before the check box's right end, where its text still runs. One
        // overlap line names both controls.
        note->move(box->x() + box->width() - 20, box->y());
        return {QStringLiteral("box"), QStringLiteral("note")};
    }
    if (kind == QLatin1String("labels one under the other")) {
        // Their line boxes share two rows of pixels; their letters do not.
        QLabel *top = label(host, "top", QStringLiteral("Apparato critico"), 2);
        QLabel *under = label(host, "under", QStringLiteral("Testo originale"), 2);
        const int line = top->fontMetrics().height();
        top->resize(top->width(), line);
        // With a line height of 16 the upper label covers rows 10 to 25 and the lower one starts
        // at 24. Comparing whole labels instead of ink would report them.
        under->setGeometry(top->x(), top->y() + line - 2, under->width(), line);
        return {};
    }
    if (kind == QLatin1String("hidden label not read")) {
        // Narrow enough to be a fault if it were read. Showing the host later does not bring back
        // a child hidden explicitly.
        label(host, "hidden", caption, -10)->hide();
        return {};
    }
    // No control bears this name, so a misspelt row fails instead of passing on an empty window.
    return {QStringLiteral("no such case")};
}

} // namespace

class TestLabelFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void misfits_data()
    {
        QTest::addColumn<QString>("kind");
        // Each name serves as the row's title and as the key build compares, so the two lists must
        // match letter for letter.
        for (const char *kind : {"label fits", "label narrow", "right-aligned label narrow", "wrapped label short",
                                 "wrapped label tall enough", "rich label narrow",
                                 "check box leaves room for its indicator", "check box forgets its indicator",
                                 "button mnemonic not measured", "combo item not shown narrow", "group title narrow",
                                 "label over check box text", "labels one under the other", "hidden label not read"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    void misfits()
    {
        QFETCH(QString, kind);
        // Lives on the stack and owns what build creates, so each row starts with a new window.
        QWidget host;
        host.resize(600, 200);
        const QStringList expected = build(kind, &host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QStringList faults = LabelFit::misfits(&host);
        const QString report = faults.join(QLatin1Char('\n'));
        // The " (" ties the match to the place where describe writes an object name, so a short
        // name like "right" is not found inside other words.
        for (const QString &name : expected)
            QVERIFY2(report.contains(name + QLatin1String(" (")), qPrintable(name + QLatin1String(" not found in: ") + report));
        // A row that expects faults checks only that the named controls appear; further lines do
        // not fail it.
        if (expected.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(report));
    }

    void shownText_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("mark") << QStringLiteral("&Cerca") << QStringLiteral("Cerca");
        QTest::newRow("doubled") << QStringLiteral("Note && testi") << QStringLiteral("Note & testi");
        // Only the sign goes: the brackets and the key between them are ordinary characters and
        // stay.
        QTest::newRow("bracketed key") << QStringLiteral("খুঁজুন (&F)") << QStringLiteral("খুঁজুন (F)");
        QTest::newRow("last sign") << QStringLiteral("A&") << QStringLiteral("A&");
    }

    void shownText()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QCOMPARE(LabelFit::shownText(caption), shown);
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestLabelFit)
#include "tst_labelfit.moc"
