// The Search page around its results: the colour of the hits and its swatch,
// the notice that stands while the hits are coloured, and the wait window of a
// search that takes its time.

#include "versionswin.h"

#include "controls/swatches.h"
#include "settings/settings.h"
#include "shell/splashwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QPlainTextEdit>
#include <QThread>
#include <QWindow>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

QColor systemHighlight()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

} // namespace

void versionsWin::setContextClr()
{
    // The notice belongs to the page that shows the results.
    const bool notice = !m_searchHits.isEmpty() && PagePanel2->currentIndex() == 1;
    if (notice) {
        allowSpeech = false;
        Label10->show();
        Label10->raise();
        // Painted now: the colouring keeps the event loop waiting.
        Label10->repaint();
    }
    showHits(true);
    Label10->hide();
    allowSpeech = true;
}

void versionsWin::Canvas4_MouseUp(bool alt)
{
    QColor chosen = Canvas4->mColor;
    if (alt) {
        if (systemHighlight().rgb() == chosen.rgb()) {
            QApplication::beep();
            return;
        }
        chosen = systemHighlight();
    } else if (Canvas4->chooseColor(QString())) {
        chosen = Canvas4->mColor;
    }
    Settings::set<PrefsField::versionsFindColor>(PrefsColor(chosen.rgb() & 0xFFFFFF));
    Canvas4->mColor = chosen;
    Canvas4->repaint();
    // The verses found take the new colour without being searched again.
    if (Titbits::versionsHighlightHits == 0)
        setContextClr();
    TextArea1->show();
}

void versionsWin::winMessageClose()
{
    winMessage::closeIfOpen();
}

void versionsWin::showWaitWindow()
{
    winMessage &wait = winMessage::instance();
    wait.move(frameGeometry().center() - wait.rect().center());
    wait.show();
    wait.raise();
    // Only the window system's own work gets through until the window is on
    // the screen: no timer, no input, no socket. A timer of a window that
    // acts on the search's caller would otherwise run in the middle of it.
    constexpr auto onlyTheScreen =
        QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
    const QDeadlineTimer givingUp(300);
    while (!(wait.windowHandle() && wait.windowHandle()->isExposed()) && !givingUp.hasExpired())
        QCoreApplication::processEvents(onlyTheScreen, 10);
    wait.repaint();
}

QList<VersionSearch::Hit> versionsWin::searchWhileWaiting()
{
    TextArea1->setEnabled(false);
    // The worker gets copies of what it reads and its own files.
    const bool stale = m_corpusStale;
    const int textId = versionPop->currentIndex();
    const QList<int> books = m_searchBooks;
    const bool unpointed = Titbits::hebrewUnpointed;
    const QString query = findField->text();
    const QStringList codes = tagsUb, tags = tagsUbT;
    const bool inBangla = bangla();
    // The corpus read before goes first: it and the new one side by side
    // were the peak of the program's memory.
    if (stale)
        m_searchCorpus = {};
    VersionSearch::Corpus fresh;
    const VersionSearch::Corpus *corpus = stale ? &fresh : &m_searchCorpus;
    QList<VersionSearch::Hit> hits;

    m_searchRunning = true;
    QThread *worker = QThread::create([&] {
        if (stale) {
#if defined(__GLIBC__)
            // The corpus let go above was read on an earlier search's thread,
            // and the C library keeps such memory in that thread's own heap
            // instead of giving it back: the new corpus would be read beside it.
            malloc_trim(0);
#endif
            fresh = VersionSearch::corpusOf(textId, books, VersionTexts::resourcesFolder(), unpointed);
        }
        hits = VersionSearch::search(*corpus, query, codes, tags, inBangla);
        m_searchRunning = false;
    });
    worker->start();
    // The search belongs to the event that asked for it: nothing else runs
    // meanwhile, no timer, key or click; the window only waits, and a long
    // wait shows the wait window.
    if (!worker->wait(QDeadlineTimer(std::max(0, waitWindowDelay))))
        showWaitWindow();
    worker->wait();
    delete worker;

    // A choice of books made meanwhile is read at the next search.
    if (stale && books == m_searchBooks && textId == versionPop->currentIndex()) {
        m_searchCorpus = std::move(fresh);
        m_corpusStale = false;
    }
    return hits;
}
