// Draws every custom control in its states, in the light and the dark
// appearance, into PNG files of the build folder (at twice the screen
// density, so that the pictures' sharpness can be judged). The files are for
// looking at; the test checks that each control drew something of its own.

#include "controltesting.h"

#include "controls/fieldbuttons.h"
#include "controls/iconbuttons.h"
#include "controls/overlayscrollbars.h"
#include "controls/speechcanvas.h"
#include "controls/swatches.h"
#include "controls/toolbars.h"
#include "localization/localizedtext.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace ControlTesting;

namespace {

// One strip: each state of a control above its caption.
class Strip
{
public:
    Strip()
    {
        m_sheet.setAutoFillBackground(true);
        m_row = new QHBoxLayout(&m_sheet);
        m_row->setContentsMargins(12, 12, 12, 12);
        m_row->setSpacing(18);
    }

    // Builds a cell of the sheet with the control at the given fixed size and its caption below.
    // Control needs a constructor that takes just a parent widget. The returned pointer lets the
    // caller set a state afterwards; the sheet owns the control, so the pointer must not be used
    // once the strip is gone.
    template<typename Control>
    Control *add(const QString &caption, QSize size)
    {
        auto *cell = new QWidget(&m_sheet);
        auto *column = new QVBoxLayout(cell);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        auto *control = new Control(cell);
        control->setFixedSize(size);
        column->addWidget(control, 0, Qt::AlignHCenter);
        auto *label = new QLabel(caption, cell);
        QFont small = label->font();
        small.setPixelSize(10);
        label->setFont(small);
        column->addWidget(label, 0, Qt::AlignHCenter);
        // Aligned at the bottom, the captions stand on one line even where controls of different
        // heights share a strip, such as the 11 px plus beside the 21 px cross.
        m_row->addWidget(cell, 0, Qt::AlignBottom);
        return control;
    }

    // The bars answer the wheel only over a list on screen.
    void showNow()
    {
        m_sheet.show();
        if (!QTest::qWaitForWindowExposed(&m_sheet))
            qWarning("gallery sheet not exposed");
    }

    // The control shows the focus as the keyboard gives it.
    void focusByKeyboard(QWidget *control) { m_focused = control; }

    // Draws the whole sheet into an image of ratio times its size. The sheet is fitted to the
    // cells added so far, then shown, and the focus comes last, because a widget receives it only
    // in a visible, active window. A call to showNow beforehand does no harm: showing a visible
    // window again changes nothing.
    QImage render(int ratio)
    {
        m_sheet.adjustSize();
        showNow();
        if (m_focused) {
            QApplication::setActiveWindow(&m_sheet);
            // A real Tab key press leaves this attribute on the window, and styles use it to
            // decide whether to draw a focus frame. setFocus is called directly here, so the
            // attribute is set by hand.
            m_sheet.setAttribute(Qt::WA_KeyboardFocusChange);
            m_focused->setFocus(Qt::TabFocusReason);
        }
        // At ratio 2 an 18 x 18 control covers 36 x 36 pixels of the picture. The density is set
        // before render, so the controls paint in their usual coordinates at the finer scale
        // instead of filling a quarter of the pixmap.
        QPixmap pixmap(m_sheet.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        m_sheet.render(&pixmap);
        return pixmap.toImage();
    }

private:
    QWidget m_sheet;
    QHBoxLayout *m_row;
    QWidget *m_focused = nullptr;
};

QPixmap sampleMap()
{
    QPixmap map(64, 44);
    map.fill(QColor(0x9CC8E8));
    QPainter painter(&map);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xD8C89A));
    painter.setPen(QColor(0x8A7A50));
    painter.drawPolygon(QPolygon({QPoint(30, 0), QPoint(44, 0), QPoint(48, 20), QPoint(40, 44), QPoint(34, 44), QPoint(28, 18)}));
    return map;
}

// Makes a list that overflows in both directions. In the gallery's 220 x 202 list two columns of
// 200 px need 400 px, and 40 rows would fit only if they were about 5 px high.
QTreeWidget *listWithRows(QWidget *parent, int columnWidth)
{
    auto *list = new QTreeWidget(parent);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setColumnCount(2);
    list->header()->setStretchLastSection(false);
    list->setColumnWidth(0, columnWidth);
    list->setColumnWidth(1, columnWidth);
    for (int row = 0; row < 40; ++row)
        new QTreeWidgetItem(list, {QStringLiteral("Row %1").arg(row + 1), QStringLiteral("second column")});
    return list;
}

} // namespace

class TestControlsGallery : public QObject
{
    Q_OBJECT

    QString m_folder;
    // Pictures of the light run by strip name, kept for the comparison in the dark run. The name
    // also goes into the file name, so two strips must not share one.
    QHash<QString, QImage> m_light;

    // Renders the strip, writes it as name-appearance.png, then stores or compares it. The light
    // row has to come before the dark one, as gallery_data orders them. A failed check returns
    // from save alone: gallery goes on with its next strip, and the test still counts as failed.
    void save(const QString &name, const QString &appearance, Strip &strip)
    {
        const QImage image = strip.render(2);
        const QString path = QDir(m_folder).filePath(QStringLiteral("%1-%2.png").arg(name, appearance));
        QVERIFY2(image.save(path), qPrintable(path));
        // Every control draws in both appearances, and the two differ.
        if (appearance == QLatin1String("light"))
            m_light.insert(name, image);
        else
            QVERIFY2(m_light.value(name) != image, qPrintable(name));
    }

private Q_SLOTS:
    void initTestCase()
    {
        Localization::setSystemLanguage(QStringLiteral("en"));
        // The macro must expand to a string literal, since QStringLiteral takes nothing else.
        // mkpath also makes missing parent folders and succeeds when the folder exists; if it
        // fails, the gallery is not run.
        m_folder = QStringLiteral(VERSILO_GALLERY_DIR);
        QVERIFY(QDir().mkpath(m_folder));
    }

    void gallery_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // The appearance is switched before the first strip exists, so the sheets and controls are
    // built in it. Every strip lives in a block of its own: its window and controls are destroyed
    // before the next sheet is shown.
    void gallery()
    {
        QFETCH(bool, dark);
        useAppearance(dark);
        const QString appearance = dark ? QStringLiteral("dark") : QStringLiteral("light");

        {
            Strip strip;
            strip.add<fullTextCanvas>(QStringLiteral("normal"), QSize(18, 18));
            enter(strip.add<fullTextCanvas>(QStringLiteral("hovered"), QSize(18, 18)));
            strip.add<fullTextCanvas>(QStringLiteral("pressed"), QSize(18, 18))->setDown(true);
            auto *disabled = strip.add<fullTextCanvas>(QStringLiteral("disabled, hovered"), QSize(18, 18));
            disabled->setEnabled(false);
            enter(disabled);
            strip.focusByKeyboard(strip.add<fullTextCanvas>(QStringLiteral("keyboard focus"), QSize(18, 18)));
            save(QStringLiteral("fullTextCanvas"), appearance, strip);
        }
        {
            Strip strip;
            strip.add<infoCanvas>(QStringLiteral("normal"), QSize(20, 20));
            enter(strip.add<infoCanvas>(QStringLiteral("hovered"), QSize(20, 20)));
            strip.add<infoCanvas>(QStringLiteral("disabled"), QSize(20, 20))->setEnabled(false);
            save(QStringLiteral("infoCanvas"), appearance, strip);
        }
        {
            Strip strip;
            strip.add<speechCanvas>(QStringLiteral("normal"), QSize(20, 20));
            enter(strip.add<speechCanvas>(QStringLiteral("hovered"), QSize(20, 20)));
            strip.add<speechCanvas>(QStringLiteral("disabled"), QSize(20, 20))->setEnabled(false);
            save(QStringLiteral("speechCanvas"), appearance, strip);
        }
        {
            Strip strip;
            strip.add<keyboardCanvas>(QStringLiteral("normal"), QSize(50, 30));
            strip.add<keyboardCanvas>(QStringLiteral("pressed"), QSize(50, 30))->setDown(true);
            strip.add<appsCanvas>(QStringLiteral("apps"), QSize(22, 22));
            strip.add<bookCanvas>(QStringLiteral("book"), QSize(22, 22));
            save(QStringLiteral("keyboard-apps-book"), appearance, strip);
        }
        {
            Strip strip;
            strip.add<roundCanvas>(QStringLiteral("search frame"), QSize(290, 28));
            auto *field = strip.add<roundCanvas>(QStringLiteral("with field and clear cross"), QSize(290, 28));
            auto *edit = new QLineEdit(QStringLiteral("grace"), field);
            edit->setFrame(false);
            edit->setAttribute(Qt::WA_TranslucentBackground);
            edit->setStyleSheet(QStringLiteral("background: transparent"));
            // Placed by hand inside the 290 x 28 frame. The edit covers x 27 to 266 and the cross
            // x 267 to 287, so the two touch without overlapping, and the frame's find icon at x 5
            // to 24 stays free.
            edit->setGeometry(27, 1, 240, 26);
            auto *clear = new closeCanvas(field);
            clear->setGeometry(267, 4, 21, 21);
            clear->showX = true;
            clear->mTextField = edit;
            save(QStringLiteral("roundCanvas"), appearance, strip);
        }
        {
            Strip strip;
            strip.add<closeCanvas>(QStringLiteral("find icon"), QSize(21, 21));
            strip.add<closeCanvas>(QStringLiteral("cross"), QSize(21, 21))->showX = true;
            auto *pressed = strip.add<closeCanvas>(QStringLiteral("cross pressed"), QSize(21, 21));
            pressed->showX = true;
            pressed->setDown(true);
            strip.add<addCanvas>(QStringLiteral("plus"), QSize(11, 11))->isPlus = true;
            strip.add<addCanvas>(QStringLiteral("minus"), QSize(11, 11));
            auto *disabled = strip.add<addCanvas>(QStringLiteral("plus disabled"), QSize(11, 11));
            disabled->isPlus = true;
            disabled->setEnabled(false);
            save(QStringLiteral("closeCanvas-addCanvas"), appearance, strip);
        }
        {
            Strip strip;
            const QStringList names = {QStringLiteral("Bangla"), QStringLiteral("Latin"), QStringLiteral("Greek"),
                                       QStringLiteral("Hebrew"), QStringLiteral("Syriac"), QStringLiteral("none (5)")};
            // The number is both the script and the index of its caption, so the list needs six
            // entries. The last one, 5, lies beyond the five scripts and shows the key without
            // letters.
            for (int language = 0; language <= 5; ++language) {
                auto *button = strip.add<pictCanvas>(names[language], QSize(35, 30));
                button->pictPict = ProjectPicture::named(QStringLiteral("dictpict"));
                button->pDictLanguage = language;
            }
            auto *pressed = strip.add<pictCanvas>(QStringLiteral("pressed"), QSize(35, 30));
            pressed->pictPict = ProjectPicture::named(QStringLiteral("dictpict"));
            pressed->setDown(true);
            save(QStringLiteral("pictCanvas"), appearance, strip);
        }
        {
            Strip strip;
            strip.add<mCanvas>(QStringLiteral("swatch"), QSize(96, 24))->mColor = QColor(0xC01020);
            auto *pressed = strip.add<mCanvas>(QStringLiteral("pressed"), QSize(96, 24));
            pressed->mColor = QColor(0xC01020);
            pressed->setDown(true);
            strip.add<mCanvas>(QStringLiteral("4 px wide"), QSize(4, 24))->mColor = QColor(0xC01020);
            auto *well = strip.add<mImageWell>(QStringLiteral("image well"), QSize(64, 44));
            well->setPixmap(sampleMap());
            save(QStringLiteral("mCanvas-mImageWell"), appearance, strip);
        }
        {
            Strip strip;
            // The host is a plain QWidget because add passes a parent only, while listWithRows
            // also needs a column width. The list then covers the whole host.
            auto *quiet = strip.add<QWidget>(QStringLiteral("bar after a wheel turn"), QSize(220, 202));
            auto *list = listWithRows(quiet, 200);
            list->setGeometry(0, 0, 220, 202);
            auto *overlay = new OverlayScrollBars(list);
            overlay->attach(list, true, true);

            auto *hovered = strip.add<QWidget>(QStringLiteral("pointer in the bar's strip"), QSize(220, 202));
            auto *list2 = listWithRows(hovered, 200);
            list2->setGeometry(0, 0, 220, 202);
            auto *overlay2 = new OverlayScrollBars(list2);
            overlay2->attach(list2, true, true);
            strip.showNow();
            overlay->setVerticalValue(12);
            // The two wheel calls differ in where they fall: 50 is well inside the 220 px wide
            // list, 210 is ten short of its right edge, the strip the second caption speaks of.
            // Both need the sheet on screen, hence showNow above.
            overlay->HandleMouseWheel(50, 50, 40, 0);
            overlay2->setVerticalValue(25);
            overlay2->HandleMouseWheel(210, 50, 0, 20);
            save(QStringLiteral("OverlayScrollBars"), appearance, strip);
        }
        {
            Strip strip;
            auto *pages = strip.add<Toolbar1>(QStringLiteral("Toolbar1"), QSize(720, 80));
            // Takes the picture's rendering for twice the density, the ratio at which save draws,
            // so the icon is not enlarged in the file.
            const QPixmap torah = OrvelCocoa::NSIconTemplateSetColor(
                ProjectPicture::named(QStringLiteral("torahWin")).pixmap(2), QColor(0xFF00FF));
            pages->ToolItem7->setIcon(QIcon(torah));
            pages->ToolItem1->setChecked(true);
            strip.add<Toolbar2>(QStringLiteral("Toolbar2"), QSize(300, 64));
            strip.add<Toolbar3>(QStringLiteral("Toolbar3"), QSize(160, 64));
            save(QStringLiteral("toolbars"), appearance, strip);
        }
    }
};

QTEST_MAIN(TestControlsGallery)
#include "tst_controlsgallery.moc"
