/*
 * Draws the speech button and opens the speech preferences on a click, after a notice about the
 * speech engine if one is due. Its help text is assembled from the interface language, the kind of
 * window and the original-text setting.
 */
#include "speechcanvas.h"

#include "controls/appearance.h"
#include "controls/canvascontrol.h"
#include "controls/orvelcocoa.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "speech/speaker.h"
#include "controls/boxlists.h"

#include <QMessageBox>
#include <QPainter>

speechCanvas::speechCanvas(QWidget *parent)
    : CanvasButton(OwnerHearsNothing, parent)
{
    connect(this, &QAbstractButton::clicked, this, &speechCanvas::openPreferences);
}

void speechCanvas::Paint(QPainter &g)
{
    QColor c = Appearance::textColor(this);
    if (isLit())
        c = Appearance::buttonHighlight(this);
    // Tested last, so a disabled button looks disabled even while lit.
    if (!isEnabled())
        c = Appearance::disabledTextColor(this);
    const QPixmap icon = CanvasPaint::pictureFor(g, "speechWin");
    CanvasPaint::drawPixmap(g, OrvelCocoa::NSIconTemplateSetColor(icon, c), QPointF(0, 0));
}

void speechCanvas::openPreferences()
{
    if (Speech::takeMissingEngineNotice()) {
        auto *box = new BoxLists::Box(QMessageBox::Information, Speech::missingEngineNotice(Titbits::interfaceLanguage()),
                                      QMessageBox::Ok, window());
        // open() returns at once, so the box outlives this method and deletes itself when closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        // The preferences window opened at once would come up over the box,
        // which then waits unseen behind it: it opens once the box is read.
        connect(box, &QDialog::finished, this, [] {
            if (host)
                host->showSpeechPreferences();
        });
        box->open();
        // Without this return the preferences would open now and again after the box.
        return;
    }
    if (host)
        host->showSpeechPreferences();
}

QString speechCanvas::accessibleText() const
{
    return txt::Titbits::kSpeech(Titbits::interfaceLanguage());
}

QString speechCanvas::helpTag() const
{
    const QString lang = Titbits::interfaceLanguage();
    QString tag = txt::Titbits::kVoiceUsageHelpGeneral(lang);
    // Without a host or w, or outside the main window, the version text is used instead. In the
    // main window the ticked setting decides between the two usage texts.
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
