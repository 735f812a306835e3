#include "../../controls/controltesting.h"
#include "../../mainwindow/mainwindowfixture.h"
#include "../../mainwindow/menuclicks.h"
#include "../../mainwindow/typing.h"

#include "labelfit.h"
#include "localization/catalogue.h"
#include "localization/localizedtext.h"
#include "mainwindow/mainwin.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/designcanvas.h"
#include "pagekit/designrows.h"
#include "refwindows/refswindows.h"
#include "scripture/store/booktables.h"
#include "settings/settings.h"
#include "userdata/userdatabase.h"
#include "windows/editor/editorwin.h"
#include "windowkit/windowrequests.h"

#include <QPlainTextEdit>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QtTest>

namespace {

UserDatabase &db()
{
    return mainWin::instance().userDatabase;
}

editorWin &openEditor(EntryKind kind, const QString &verseKey = QString())
{
    WindowRequests::ask<WindowRequest::Editor>(kind, verseKey);
    return editorWin::instance();
}

void closeEditor()
{
    if (editorWin *w = editorWin::existing())
        w->mModified = false;
    editorWin::closeIfOpen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void selectKey(editorWin &w, const QString &key)
{
    for (int i = 0; i < w.Listbox1->topLevelItemCount(); ++i) {
        if (w.Listbox1->topLevelItem(i)->text(2) == key) {
            w.Listbox1->setCurrentItem(w.Listbox1->topLevelItem(i));
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no row %1").arg(key)));
}

// The height of the application's menu bar above the editor's design.
int barHeight(const editorWin &w)
{
    return MenuClicks::barOf(&w)->height();
}

// A control's rectangle in the design's coordinates: the window's, below its menu bar.
QRect inWindow(const editorWin &w, const QWidget *control)
{
    return QRect(control->mapTo(&w, QPoint(0, -barHeight(w))), control->size());
}

// The interface language of a test row: "en", "bn" or "it".
void useLanguage(const QString &language)
{
    Titbits::banglaInterface = language == QLatin1String("bn");
    Titbits::systemIsItalian = language == QLatin1String("it");
    Localization::setSystemLanguage(language == QLatin1String("it") ? language : QStringLiteral("en"));
}

double luminance(QColor c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixel of a row's caption that stands out most from the row's background.
QColor inkOf(const QImage &row, QColor background)
{
    QColor ink = background;
    for (int y = 0; y < row.height(); ++y) {
        for (int x = 0; x < row.width(); ++x) {
            const QColor c = row.pixelColor(x, y);
            if (contrast(c, background) > contrast(ink, background))
                ink = c;
        }
    }
    return ink;
}

} // namespace

class TestEditorFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({.privateFonts = true}, &error), qPrintable(error));
        editorWin::serve([] { return &mainWin::instance().userDatabase; });
        editorWin::runBox = [](QMessageBox &) { return QMessageBox::RejectRole; };
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(900, 620)}, &error), qPrintable(error));
    }

    void init()
    {
        QVERIFY(db().clearDBtheo());
        QVERIFY(db().clearDBnotes());
        QVERIFY(db().writeDBtheo(QStringLiteral("alpha"), QStringLiteral("abc")));
        QVERIFY(db().writeDBtheo(QStringLiteral("gamma"), QString()));
    }

    void cleanup()
    {
        closeEditor();
        QVERIFY(!editorWin::exists());
        refsHelpWin::closeIfOpen();
        useLanguage(QStringLiteral("en"));
        ControlTesting::useAppearance(false);
    }

    // Each row of the insert menu puts its character in place of the selection
    // or at the caret, counts as an edit, and the menu is back at its title.
    void insertMenu_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("result");
        QTest::newRow("three dots over a selection") << 1 << 1 << 2 << QStringLiteral("a\u2026c");
        QTest::newRow("chapter separator at the caret") << 2 << 1 << 1 << QStringLiteral("a\u2013bc");
        QTest::newRow("em dash at the end") << 3 << 3 << 3 << QStringLiteral("abc\u2014");
        QTest::newRow("the title row") << 0 << 1 << 2 << QStringLiteral("abc");
    }
    void insertMenu()
    {
        QFETCH(int, row);
        QFETCH(int, anchor);
        QFETCH(int, position);
        QFETCH(QString, result);
        // Nothing can be inserted while no entry is shown: there is no note.
        editorWin &w = openEditor(EntryKind::Notes);
        QVERIFY(!w.PopupMenu1->isEnabled());
        QCOMPARE(w.PopupMenu1->count(), 4);
        QCOMPARE(w.PopupMenu1->currentText(), txt::editorWin::kInsert());
        w.editorIdx[2]->click();
        selectKey(w, QStringLiteral("alpha"));
        QVERIFY(w.PopupMenu1->isEnabled());
        QTextCursor cursor = w.TextArea1->textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        w.TextArea1->setTextCursor(cursor);
        QVERIFY(!w.mModified);

        w.PopupMenu1->setCurrentIndex(row);
        QCOMPARE(w.TextArea1->toPlainText(), result);
        QCOMPARE(w.PopupMenu1->currentIndex(), 0);
        QCOMPARE(w.mModified, row != 0);
    }

    // The palette button says what to choose in the character map, also
    // once the pointer has come over it.
    void paletteButtonTip()
    {
        editorWin &w = openEditor(EntryKind::Theo);
        ControlTesting::enter(w.cursorBtn);
        QCOMPARE(w.cursorBtn->toolTip(), txt::Titbits::kAlphaTag());
    }

    // One release of the help button opens the reference help, the next
    // closes it, the third opens it again; a press released outside the
    // button does nothing.
    void helpButtonToggles()
    {
        editorWin &w = openEditor(EntryKind::Intros);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!refsHelpWin::exists());
        const QPoint centre = w.helpBibleBtn->rect().center();
        for (const bool open : {true, false, true}) {
            QTest::mouseClick(w.helpBibleBtn, Qt::LeftButton, {}, centre);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(refsHelpWin::exists() && refsHelpWin::existing()->isVisible(), open);
        }
        QTest::mousePress(w.helpBibleBtn, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(w.helpBibleBtn, Qt::LeftButton, {}, QPoint(w.helpBibleBtn->width() + 5, 2));
        QVERIFY(refsHelpWin::exists() && refsHelpWin::existing()->isVisible());
        QVERIFY(!w.helpBibleBtn->isDown());
    }

    // The controls keep their distances to the edges they are locked to,
    // the row of kinds stays centred, and each kind lays out its list and
    // entry text: the verse pane only for notes, the delete bar not for
    // introductions.
    void layout_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("size");
        for (int kind : {0, 1, 2}) {
            QTest::addRow("kind %d, design size", kind) << kind << QSize(690, 404) << QSize(690, 404);
            QTest::addRow("kind %d, larger", kind) << kind << QSize(1001, 560) << QSize(1001, 560);
            QTest::addRow("kind %d, below the minimum", kind) << kind << QSize(500, 100) << QSize(690, 238);
        }
    }
    void layout()
    {
        QFETCH(int, kind);
        QFETCH(QSize, asked);
        QFETCH(QSize, size);
        editorWin &w = openEditor(EntryKind(kind));
        // The sizes are those of the design, below the menu bar.
        const QSize bar(0, barHeight(w));
        w.resize(asked + bar);
        QCoreApplication::processEvents();
        QCOMPARE(w.size(), size + bar);
        const int W = size.width(), H = size.height();

        QCOMPARE(inWindow(w, w.Canvas1).left(), int((W - 390) / 2.0));
        QCOMPARE(W - inWindow(w, w.helpBibleBtn).right() - 1, 690 - (666 + 20));
        QCOMPARE(W - inWindow(w, w.RefBtn).right() - 1, 690 - (509 + 145));
        QCOMPARE(W - inWindow(w, w.PopupMenu1).right() - 1, 690 - (413 + 91));
        QCOMPARE(inWindow(w, w.Separator1).width(), W);

        const int listBottom = kind == 0 ? H : H - 22;
        QCOMPARE(inWindow(w, w.Listbox1), QRect(0, 76, 106, listBottom - 76));
        const int textTop = kind == 1 ? 149 : 76;
        QCOMPARE(inWindow(w, w.TextArea1), QRect(106, textTop, W - 106, H - textTop));
        QCOMPARE(w.TextArea2->isVisible(), kind == 1);
        QCOMPARE(w.Canvas4->isVisible(), kind == 1);
        QCOMPARE(w.Canvas6->isVisible(), kind != 0);
        if (kind == 1)
            QCOMPARE(inWindow(w, w.TextArea2), QRect(106, 76, W - 106, 72));
        if (kind != 0) {
            // The bar reaches past the left and bottom edges; its top is 21
            // pixels above the bottom, and its buttons keep their places on it.
            QCOMPARE(inWindow(w, w.Canvas6).topLeft(), QPoint(-4, H - 21));
            QCOMPARE(inWindow(w, w.Canvas5).topLeft(), QPoint(26, H - 21));
            QCOMPARE(inWindow(w, w.alphaRemove).topLeft(), QPoint(7, H - 15));
        }
    }

    // The buttons of the kinds on their strip: moved for the Bangla captions
    // and on an Italian system, and two pixels lower than designed.
    void kindButtons_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<int>("top");
        // The strip is designed at 159, 1; the buttons at 166, 281, 397 and 11.
        QTest::newRow("en") << QStringLiteral("en") << QList<int>{7, 122, 238} << 12;
        QTest::newRow("it") << QStringLiteral("it") << QList<int>{17, 129, 244} << 12;
        QTest::newRow("bn") << QStringLiteral("bn") << QList<int>{77, 157, 223} << 13;
    }
    void kindButtons()
    {
        QFETCH(QString, language);
        QFETCH(QList<int>, lefts);
        QFETCH(int, top);
        useLanguage(language);
        editorWin &w = openEditor(EntryKind::Theo);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(w.editorIdx[k]->parentWidget(), w.Canvas1);
            QCOMPARE(w.editorIdx[k]->pos(), QPoint(lefts.at(k), top));
        }
        QCOMPARE(w.windowTitle(), txt::editorWin::kEditM(Titbits::interfaceLanguage()) + QStringLiteral(": ")
                                      + w.editorIdx[2]->text());
    }

    // The Bangla interface moves and sizes what its captions need.
    void banglaPlaces()
    {
        useLanguage(QStringLiteral("bn"));
        editorWin &w = openEditor(EntryKind::Intros);
        QCOMPARE(w.windowTitle(), txt::editorWin::kEditM(QStringLiteral("bn")) + QStringLiteral(": ")
                                      + txt::editorWin::kIntroEd(QStringLiteral("bn")));
        QCOMPARE(inWindow(w, w.Listbox1).width(), 131);
        QCOMPARE(inWindow(w, w.TextArea1).left(), 131);
        QCOMPARE(inWindow(w, w.RefBtn).height(), 24);
        QVERIFY(w.RefBtn->font().bold());
        QCOMPARE(w.PopupMenu1->currentText(), txt::editorWin::kInsert(QStringLiteral("bn")));
        QCOMPARE(inWindow(w, w.PopupMenu1).width(), 91 + 30);
        QCOMPARE(inWindow(w, w.Label2).topLeft().y(), 47);
    }

    // The bounds at closing are those of the next opening; a stored size
    // below the minimum, as on the first run, gives the design size.
    void boundsRemembered()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        editorWin &w = openEditor(EntryKind::Theo);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QSize size(720, 300);
        const QPoint corner = screen.topLeft() + QPoint(20, 30);
        w.resize(size);
        w.move(corner);
        QCoreApplication::processEvents();
        closeEditor();
        QVERIFY(!editorWin::exists());
        QCOMPARE(int(Titbits::editorWinWidth), size.width());
        QCOMPARE(int(Titbits::editorWinHeight), size.height());

        editorWin &again = openEditor(EntryKind::Theo);
        QCOMPARE(again.size(), size);
        QCOMPARE(again.pos(), corner);
        closeEditor();

        Settings::set<PrefsField::editorWinWidth>(qint16(400));
        Settings::set<PrefsField::editorWinHeight>(qint16(0));
        editorWin &small = openEditor(EntryKind::Theo);
        QCOMPARE(small.size(), QSize(690, 404 + barHeight(small)));
        QVERIFY(screen.contains(small.frameGeometry().topLeft()));
    }

    // Empty entries are grey in both appearances, readable on the list's
    // field, and still apart from the entries with text.
    void greyRows_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("field");
        QTest::newRow("light") << false << QColor(Qt::white);
        QTest::newRow("dark") << true << QColor(0x24292F);
    }
    void greyRows()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, field);
        ControlTesting::useAppearance(dark);
        // The first term is the one shown, drawn selected; the two after it are not.
        QVERIFY(db().writeDBtheo(QStringLiteral("Aleph"), QStringLiteral("shown")));
        editorWin &w = openEditor(EntryKind::Theo);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.Listbox1->topLevelItemCount(), 3);
        const QImage shot = w.Listbox1->viewport()->grab().toImage();
        const auto rowImage = [&](int row) {
            return shot.copy(w.Listbox1->visualItemRect(w.Listbox1->topLevelItem(row)));
        };
        const QImage withText = rowImage(1);
        const QImage empty = rowImage(2);
        QCOMPARE(empty.pixelColor(empty.width() - 2, empty.height() / 2), field);
        QCOMPARE(withText.pixelColor(withText.width() - 2, withText.height() / 2), field);
        const QColor greyInk = inkOf(empty, field);
        const QColor textInk = inkOf(withText, field);
        QVERIFY2(contrast(greyInk, field) >= 3.0, qPrintable(greyInk.name()));
        QVERIFY2(contrast(textInk, field) > contrast(greyInk, field) + 1.0,
                 qPrintable(textInk.name() + QLatin1Char(' ') + greyInk.name()));
    }

    // The bar under the list, its rules and the "Delete All" face follow the
    // appearance at each drawing; the face greys while the button is disabled.
    void drawnCanvases_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("bar");
        QTest::addColumn<QColor>("barTop");
        QTest::newRow("light") << false << QColor(Qt::white) << QColor(0xC4C4C4);
        QTest::newRow("dark") << true << QColor(0x24292F) << QColor(0x555555);
    }
    void drawnCanvases()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, bar);
        QFETCH(QColor, barTop);
        ControlTesting::useAppearance(dark);
        editorWin &w = openEditor(EntryKind::Notes);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage shot = w.grab().toImage();
        // The picture is of the whole window, its menu bar included.
        const QPoint below(0, barHeight(w));
        const QPoint barAt = inWindow(w, w.Canvas6).topLeft() + below;
        QCOMPARE(shot.pixelColor(barAt + QPoint(6, 1)), bar);
        QCOMPARE(shot.pixelColor(barAt + QPoint(6, 0)), barTop);
        const QRect rule = inWindow(w, w.Canvas4).translated(below);
        QCOMPARE(shot.pixelColor(rule.left() + 10, rule.bottom()), QColor(0xC4C4C4));

        // No notes: "Delete All" is disabled and drawn in the disabled colour.
        QVERIFY(!w.Canvas5->isEnabled());
        const QImage face = w.Canvas5->grab().toImage();
        const QColor background = face.pixelColor(face.width() - 1, 1);
        const QColor disabled = w.palette().color(QPalette::Disabled, QPalette::WindowText);
        const QColor ink = inkOf(face, background);
        QVERIFY2(contrast(ink, disabled) < contrast(ink, w.palette().color(QPalette::Active, QPalette::WindowText)),
                 qPrintable(ink.name()));
    }

    // Every caption shows whole, for every kind, in English, Bangla and
    // Italian. The insert menu shows only its title row while closed; its
    // other rows appear in its open list, which is as wide as they need.
    // The introductions list takes its face anew on every return to it: the
    // English titles never keep the large face of the notes and terms.
    void introductionsListFace_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("between");
        for (const char *language : {"en", "it", "bn"}) {
            for (int kind : {1, 2})
                QTest::addRow("%s, back from kind %d", language, kind) << QString::fromLatin1(language) << kind;
        }
    }
    void introductionsListFace()
    {
        QFETCH(QString, language);
        QFETCH(int, between);
        useLanguage(language);
        editorWin &w = openEditor(EntryKind::Intros);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const bool bangla = language == QLatin1String("bn");
        const QFont face = bangla ? banglaFont(18, false).font() : QApplication::font();
        QCOMPARE(w.Listbox1->font(), face);

        QTest::mouseClick(w.editorIdx[between], Qt::LeftButton);
        QTRY_COMPARE(w.kind(), between);
        QCOMPARE(w.Listbox1->font().pixelSize(), 18);
        QTest::mouseClick(w.editorIdx[0], Qt::LeftButton);
        QTRY_COMPARE(w.kind(), 0);
        QCOMPARE(w.Listbox1->font(), face);
        // The English titles, the shortest, each whole within its row.
        if (language != QLatin1String("en"))
            return;
        const QFontMetrics metrics(w.Listbox1->font());
        for (int row = 0; row < w.Listbox1->topLevelItemCount(); ++row) {
            const QTreeWidgetItem *item = w.Listbox1->topLevelItem(row);
            const QRect cell = w.Listbox1->visualItemRect(item);
            QVERIFY2(metrics.horizontalAdvance(item->text(0)) <= cell.width(), qPrintable(item->text(0)));
        }
    }

    void captionsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("kind");
        for (const char *language : {"en", "bn", "it"}) {
            for (int kind : {0, 1, 2})
                QTest::addRow("%s, kind %d", language, kind) << QString::fromLatin1(language) << kind;
        }
    }
    void captionsFit()
    {
        QFETCH(QString, language);
        QFETCH(int, kind);
        useLanguage(language);
        editorWin &w = openEditor(EntryKind(kind));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList faults = LabelFit::misfits(&w);
        const QString title = w.PopupMenu1->itemText(0);
        faults.removeIf([&](const QString &fault) {
            return fault.startsWith(QLatin1String("PopupMenu1 ")) && !fault.contains(QLatin1Char('"') + title + QLatin1Char('"'));
        });
        const QFontMetrics metrics(w.PopupMenu1->view()->font());
        for (int row = 1; row < w.PopupMenu1->count(); ++row) {
            if (metrics.horizontalAdvance(w.PopupMenu1->itemText(row)) > w.PopupMenu1->view()->minimumWidth())
                faults << QStringLiteral("insert menu row %1 wider than its list").arg(row);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A key the term field refuses leaves its reason as the cue, whole in
    // smaller letters; the next term typed is written at the field's size.
    void refusalCuesFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        for (const char *language : {"en", "bn", "it"}) {
            QTest::addRow("%s, Latin letter", language) << QString::fromLatin1(language) << QStringLiteral("a");
            QTest::addRow("%s, space", language) << QString::fromLatin1(language) << QStringLiteral(" ");
        }
    }
    void refusalCuesFit()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        useLanguage(language);
        editorWin &w = openEditor(EntryKind::Theo);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.TextField1->setFocus();
        typeText(w.TextField1, key);
        QVERIFY(w.TextField1->text().isEmpty());
        const QString lang = Titbits::interfaceLanguage();
        QCOMPARE(w.TextField1->placeholderText(), key == QLatin1String("a") ? txt::mainWin::kLatinForbidden(lang)
                                                                            : txt::mainWin::kPunctuationForbidden(lang));
        const LabelFit::Caption cue = LabelFit::cueOf(w.TextField1);
        QVERIFY2(cue.cut.isEmpty(), qPrintable(cue.text + QLatin1Char(' ') + cue.cut.join(u' ')));
        typeText(w.TextField1, QStringLiteral("ক"));
        QCOMPARE(w.TextField1->text(), QStringLiteral("ক"));
        QCOMPARE(w.TextField1->font().pixelSize(), editorWin::termFieldSize);
        QVERIFY(w.TextField1->font().bold());
        // Emptied again, by the user or by an addition, it shows the cue whole.
        QTest::keyClick(w.TextField1, Qt::Key_Backspace);
        QVERIFY(w.TextField1->text().isEmpty());
        const LabelFit::Caption again = LabelFit::cueOf(w.TextField1);
        QVERIFY2(again.cut.isEmpty(), qPrintable(again.text + QLatin1Char(' ') + again.cut.join(u' ')));
    }

    // Each kind in English and Bangla, an entry shown.
    void pictures()
    {
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        const QString noteKey = Titbits::banglaBooksTags.at(0) + QStringLiteral(",১,১");
        QVERIFY(db().writeDBnotes(noteKey, QStringLiteral("সৃষ্টির শুরু (যোহন ১:১-৩) – a note.")));
        QVERIFY(db().writeDBintros(1, QStringLiteral("আদিপুস্তক: an introduction\u2026")));
        QVERIFY(db().writeDBtheo(QStringLiteral("অনুগ্রহ"), QStringLiteral("ঈশ্বরের অযাচিত দান।")));
        const QString keys[3] = {QStringLiteral("1"), noteKey, QStringLiteral("অনুগ্রহ")};
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("bn")}) {
            useLanguage(language);
            for (int kind : {0, 1, 2}) {
                editorWin &w = openEditor(EntryKind(kind));
                QVERIFY(QTest::qWaitForWindowExposed(&w));
                selectKey(w, keys[kind]);
                QCoreApplication::processEvents();
                QVERIFY(w.grab().save(QStringLiteral(SCREENSHOT_DIR "/editor-kind%1-%2.png").arg(kind).arg(language)));
                closeEditor();
            }
        }
    }
};

MAINWINDOW_TEST_MAIN(TestEditorFrame)
#include "tst_editorframe.moc"
