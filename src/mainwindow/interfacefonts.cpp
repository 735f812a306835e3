// The captions, lists and pop-ups of the main window in the Bangla font and
// bold under the Bangla interface, and back to their design fonts otherwise.

#include "mainwin.h"

#include "localization/language.h"
#include "localization/localizedtext.h"
#include "typefaces/families.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/designrows.h"
#include "pagekit/hitlistbox.h"
#include "pagekit/listbox.h"
#include "pagekit/pagecontrols.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/topics/topicspage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"

#include <QAbstractButton>
#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

void setFamily(QWidget *control, const QString &family)
{
    QFont font = control->font();
    font.setFamily(family);
    control->setFont(font);
}

// Selecting the first row when none is selected runs the list's handler
// through Qt's signal; selecting the selected row again does not, so the
// handler is called.
void reselect(QTreeWidget *list, const std::function<void()> &handler)
{
    if (list->topLevelItemCount() == 0)
        return;
    if (list->selectedItems().isEmpty())
        list->setCurrentItem(list->topLevelItem(0));
    else
        handler();
}

} // namespace

// Every control whose font follows the interface language.
static QList<QWidget *> interfaceFontControls(mainWin &win)
{
    ReadingPage &r = win.reading();
    WordPage &w = win.word();
    ComparePage &c = win.compare();
    SynopsisPage &s = win.synopsis();
    ConcordancePage &k = win.concordance();
    IntroPage &i = win.intro();
    QList<QWidget *> controls{
        r.BooksBox, r.RefList, r.Label1, r.Label19, r.Label21, r.Label22, r.Label2, r.Label3, r.Label54, r.Label59,
        r.Label69, r.Label73, r.ChapterPop[0], r.ChapterPop[1], r.versePop[0], r.versePop[1], r.extraLang,
        r.extraNotes, r.extraTheo, r.entireBtn, r.AudioBtn, r.searchBtn,
        w.BooksWordBox, w.RefOtherList, w.Label20, w.Label23, w.Label24, w.Label25, w.Label56, w.Label70, w.Label74,
        w.filterWordMenu, w.AndOrBox, w.extraLangWord, w.extraNotesWord, w.extraTheoWord, w.searchWordBtn,
        win.topics().TopicsMenuBox, win.topics().Label60,
        c.BooksBoxMulti, c.BooksBoxMultiBis, c.Label57, c.Label37, c.Label39, c.Label58, c.Label38, c.Label55,
        c.parallFullBtn,
        s.synopsisLBox, s.synMenu, s.synopsBtn[0], s.synopsBtn[1],
        k.BooksConcMenu, k.RefConcList, k.Label29, k.Label30, k.Label31, k.Label48, k.Label49, k.Label50, k.Label51,
        k.Label61, k.Label68, k.filterConcMenu, k.concBeforeMenu, k.concAfterMenu, k.concOutput, k.concRefBox,
        k.concRefBtn[0], k.concRefBtn[1], k.searchConcBtn, k.concBtn,
        i.introListBox, i.Label26, i.Label53};
    for (int n = 0; n < 2; ++n)
        controls << c.ChapterMulti[n] << c.VerseMulti[n] << c.ChapterMultiBis[n] << c.VerseMultiBis[n] << c.paralBtn[n];
    for (QWidget *button : i.OtherBtn)
        controls << button;
    return controls;
}

void mainWin::setFontLB()
{
    const bool bangla = Titbits::banglaInUse();
    // "System" and "SmallSystem" share the system's family; only their sizes
    // differ, and no size is changed here.
    // Without the program's own Bangla font the system's Bangla family serves:
    // an empty family would draw no Bangla letter at all.
    const QString family = bangla ? Titbits::banglaFamily() : QApplication::font().family();
    for (QWidget *control : interfaceFontControls(*this))
        setFamily(control, family);

    reselect(reading().RefList, [this] { reading().RefList_Change(); });
    word().RefOtherList->reselect([this] { word().RefOtherList_Change(); });
    reselect(concordance().RefConcList, [this] { concordance().RefConcList_Change(); });

    // The radio buttons of the introductions page take the width of the
    // widest caption, and the list stands right of them. The last caption is
    // not always the widest: the English "Introduction to the books" is the
    // first.
    IntroPage &p = intro();
    QRadioButton *last = p.OtherBtn[5];
    int width = 0;
    for (const QRadioButton *button : p.OtherBtn) {
        // Measured in the button's own font too: the bold Bangla caption is
        // wider than its family and size alone say, and the list must not
        // cover it.
        const QFont font = button->font();
        width = std::max({width, int(ReturnWidth(font.family(), int(font.pointSizeF()), button->text())),
                          button->fontMetrics().horizontalAdvance(Localization::plainCaption(button->text())) + 26});
    }
    AnchorLayout &anchors = p.anchors();
    for (QRadioButton *button : p.OtherBtn) {
        const QRect now = anchors.windowRect(*anchors.entry(button), p.size());
        if (now.width() != width)
            anchors.adjust(button, 0, 0, width - now.width(), 0);
    }
    const QRect lastRect = anchors.windowRect(*anchors.entry(last), p.size());
    const QRect list = anchors.windowRect(*anchors.entry(p.introListBox), p.size());
    const int listLeft = lastRect.x() + lastRect.width() + 5;
    if (list.x() != listLeft)
        anchors.adjust(p.introListBox, listLeft - list.x(), 0);
}

void mainWin::setBolds()
{
    const bool bold = Titbits::banglaInUse();
    ReadingPage &r = reading();
    WordPage &w = word();
    ComparePage &c = compare();
    SynopsisPage &s = synopsis();
    ConcordancePage &k = concordance();
    QList<QWidget *> controls{r.entireBtn, r.AudioBtn, r.searchBtn, w.searchWordBtn, k.searchConcBtn};
    for (int n = 0; n < 2; ++n)
        controls << r.ChapterPop[n] << c.ChapterMulti[n] << c.ChapterMultiBis[n] << r.versePop[n] << c.VerseMulti[n]
                 << c.VerseMultiBis[n];
    controls << r.extraLang << r.extraNotes << r.extraTheo << w.AndOrBox << w.extraLangWord << w.extraNotesWord
             << w.extraTheoWord << c.parallFullBtn << w.filterWordMenu << k.filterConcMenu << c.paralBtn[0]
             << c.paralBtn[1] << s.synMenu << s.synopsBtn[0] << s.synopsBtn[1] << k.concRefBtn[0] << k.concRefBtn[1]
             << k.concOutput << k.concRefBox << k.concAfterMenu << k.concBeforeMenu;
    for (QWidget *button : intro().OtherBtn)
        controls << button;
    controls << k.Label48 << k.Label49 << k.Label50 << r.Label69 << w.Label70;
    for (QWidget *control : std::as_const(controls))
        PageControls::setBold(control, bold);
}

double mainWin::ReturnWidth(const QString &fontName, int size, const QString &text)
{
    QFont font;
    if (fontName == QLatin1String("System"))
        font = systemFont().font();
    else if (fontName == QLatin1String("SmallSystem"))
        font = smallFont().font();
    else {
        font = QApplication::font();
        font.setFamily(fontName);
    }
    if (size > 0)
        font.setPointSize(size);
    return QFontMetricsF(font).horizontalAdvance(text) + 26;
}
