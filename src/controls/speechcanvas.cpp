#include "speechcanvas.h"

#include "controls/appearance.h"
#include "controls/orvelcocoa.h"
#include "controls/projectpicture.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "speech/speaker.h"

#include <QPainter>

speechCanvas::speechCanvas(QWidget *parent)
    : CanvasControl(parent)
{
}

void speechCanvas::Paint(QPainter &g)
{
    QColor c = Appearance::textColor(this);
    if (isDown)
        c = Appearance::buttonHighlight(this);
    if (!isEnabled())
        c = Appearance::disabledTextColor(this);
    const QPixmap icon = pictureFor(g, "speechWin");
    drawPixmap(g, OrvelCocoa::NSIconTemplateSetColor(icon, c), QPointF(0, 0));
}

bool speechCanvas::MouseDown(int, int)
{
    isDown = true;
    update();
    return true;
}

void speechCanvas::MouseUp(int x, int y)
{
    isDown = false;
    update();
    if (isInside(x, y) && host)
        host->showSpeechPreferences();
}

void speechCanvas::MouseEnter()
{
    isDown = true;
    update();
    setToolTip(helpTag());
}

void speechCanvas::MouseDrag(int x, int y)
{
    const bool inside = isInside(x, y);
    if (inside != isDown) {
        isDown = inside;
        update();
    }
}

void speechCanvas::MouseExit()
{
    isDown = false;
    update();
}

QString speechCanvas::helpTag() const
{
    const QString lang = Titbits::interfaceLanguage();
    QString tag = txt::Titbits::kVoiceUsageHelpGeneral(lang);
    if (host && w && host->isMainWindow(w)) {
        if (host->originalTextTicked())
            tag += txt::Titbits::kVoiceUsageHelp(lang);
        else
            tag += txt::Titbits::kMicrophoneHelpTag(lang) + txt::Titbits::kOriginalTxt(lang)
                + txt::Titbits::kMicrophoneTwoHelpTag(lang);
    } else {
        tag += txt::Titbits::kVoiceUsageVersion(lang);
    }
    tag += Speech::availabilityNote(lang);
    // The texts name the Mac's command key; here the same shortcut uses Ctrl.
    return tag.replace(QChar(0x2318), QLatin1String("Ctrl"));
}
