// The help buttons of the pages and the tips balloon they open over the
// window's content.

#include "mainwin.h"

#include "controls/canvasbutton.h"
#include "controls/iconbuttons.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/tipsballoon.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/introductions/intropage.h"

namespace {

// Message texts of the catalogue separate paragraphs with CR.
QString paragraphs(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

bool mainWin::tipsShown() const
{
    return tipsCanvas->tipsShown();
}

void mainWin::hideTips()
{
    tipsCanvas->hideTips();
}

void mainWin::tipsCanvas_Open()
{
    const AnchorLayout::Entry *entry = windowAnchors->entry(tipsCanvas);
    tipsCanvas->tipsCanvas_Open(entry ? entry->design : QRect(163, 512, 398, 210));
}

void mainWin::connectHelpButtons()
{
    const std::pair<CanvasButton *, Help> buttons[] = {
        {synopsis().helpBibleBtn11, Help::Synopsis}, {concordance().helpBtnWin, Help::Concordance},
        {compare().helpBibleBtn111, Help::Compare}, {reading().helpTika, Help::Reading},
        {word().helpTikaWord, Help::Word}, {intro().helpTikaIntro, Help::Intro},
    };
    for (const auto &[button, kind] : buttons) {
        connect(button, &CanvasButton::mouseUp, this,
                [this, button, kind](int x, int y) { showHelp(button, x, y, kind); });
    }
}

// Looked up in the system's language, or in Bangla for the Bangla interface
// chosen; a Bangla system has its Bangla texts already.
QString mainWin::helpText(Help kind) const
{
    const QString lang = Titbits::banglaInterface ? QStringLiteral("bn") : QString();
    switch (kind) {
    case Help::Synopsis: return paragraphs(txt::mainWin::kSynMsg(lang));
    case Help::Concordance: return paragraphs(txt::mainWin::kConcLongHelp(lang));
    case Help::Compare: return paragraphs(txt::mainWin::kParalMsg(lang));
    case Help::Reading:
    case Help::Word: return txt::Titbits::kFirstRef(lang) + QLatin1Char('\n') + txt::Titbits::kFirstRefSecond(lang);
    case Help::Intro: break;
    }
    return txt::Titbits::kFirstRef(lang);
}

void mainWin::showHelp(QWidget *button, int x, int y, Help kind)
{
    using namespace BalloonPlacement;
    button->update();
    const Side side = kind == Help::Synopsis || kind == Help::Concordance ? Side::Beside : Side::Below;
    const bool inside = x > 0 && x < button->width() && y > 0 && y < button->height();
    switch (onRelease(side, tipsShown(), inside)) {
    case Action::Nothing: return;
    case Action::Hide: hideTips(); return;
    case Action::Show: break;
    }
    const QRect buttonRect(button->mapTo(contentArea, QPoint(0, 0)), button->size());
    // The synopsis text is long: it scrolls in a balloon of fixed height.
    tipsCanvas->showTips(helpText(kind), buttonRect, side, kind == Help::Synopsis ? 210 : 0,
                         kind == Help::Compare ? -3 : 0);
}
