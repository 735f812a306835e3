#include "zoomerwin.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/stagedlayout.h"
#include "pagekit/textmarks.h"
#include "refwindows/referencelinks.h"
#include "scripture/references/grouplabel.h"
#include "scripture/store/scripturestore.h"
#include "settings/settings.h"
#include "shell/windowhelpers.h"
#include "typefaces/families.h"
#include "windowkit/windowrequests.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>

namespace {

constexpr int zoomPointSize = 36;

// Size and weight for the whole text; the Bangla family for all but the
// ancient-version lines, whose Hebrew or Greek keeps its own face. The
// fragments of the Bible text that follow one another take the family in one
// step: a whole book is thousands of fragments, and a step each would hold
// the request's turn for long.
void enlarge(QTextDocument *document)
{
    QTextCharFormat sized;
    sized.setFontPointSize(zoomPointSize);
    sized.setFontWeight(Titbits::textBold ? QFont::Bold : QFont::Normal);
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    all.mergeCharFormat(sized);
    QTextCharFormat bangla;
    bangla.setFontFamilies(QStringList{Titbits::banglaFamily()});

    struct Run
    {
        int start;
        int end;
        bool ancient;
    };
    // Runs of either kind, in the order of the text; a run goes on over the
    // block's end when the next block begins alike.
    QList<Run> runs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const bool ancient = TextMarks::isAncientVersion(fragment.charFormat());
            const int end = fragment.position() + fragment.length();
            if (!runs.isEmpty() && runs.last().ancient == ancient)
                runs.last().end = end;
            else
                runs.append({fragment.position(), end, ancient});
        }
    }
    QTextCursor run(document);
    for (const Run &r : std::as_const(runs)) {
        if (r.ancient)
            continue;
        run.setPosition(r.start);
        run.setPosition(r.end, QTextCursor::KeepAnchor);
        run.mergeCharFormat(bangla);
    }
}

} // namespace

zoomerWin::zoomerWin()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("zoomerWin"));
    setWindowTitle(txt::zoomerWin::kZoomWn());
    setMinimumSize(300, 250);
    resize(600, 400);
    m_layout = new StagedLayout(this);

    TextArea1 = new QTextEdit(this);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    TextArea1->setReadOnly(true);
    TextArea1->setTabChangesFocus(true);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TextArea1->setAccessibleName(txt::zoomerWin::kZoomWn(Titbits::interfaceLanguage()));
    ReferenceLinks::install(TextArea1, ScriptureStore::instance());
    // The window's own menu: copy, and the reference groups of its text.
    QObject::disconnect(TextArea1, &QWidget::customContextMenuRequested, nullptr, nullptr);
    connect(TextArea1, &QWidget::customContextMenuRequested, this, &zoomerWin::TextArea1_ContextMenu);

    const bool bangla = Titbits::banglaInUse();
    PushButton1 = new QPushButton(txt::Titbits::kClose(Titbits::interfaceLanguage()), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setAccessibleName(PushButton1->text());
    if (bangla) {
        QFont font(Titbits::banglaFamily());
        font.setPointSize(15);
        font.setBold(true);
        PushButton1->setFont(font);
    }
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
}

void zoomerWin::serve()
{
    WindowRequests::serve<WindowRequest::Zoom>(&zoomerWin::showZoomer);
}

void zoomerWin::showZoomer(QTextEdit *source)
{
    if (!source || source->document()->isEmpty())
        return;
    zoomerWin &window = instance();
    window.putText(*source);
    QTimer::singleShot(showDelayMs, &window, [&window] {
        window.showFullScreen();
        window.raise();
        window.activateWindow();
        window.m_layout->resume();
    });
}

void zoomerWin::putText(const QTextEdit &source)
{
    // A fresh copy each time: a second zoom shows only its own text.
    QTextDocument *copy = source.document()->clone(TextArea1);
    QFont font(Titbits::banglaFamily());
    font.setPointSize(zoomPointSize);
    font.setBold(Titbits::textBold);
    copy->setDefaultFont(font);
    enlarge(copy);
    // The text is laid out a slice per turn of the event loop, and only once
    // the window is up at its full-screen width: a whole book in large type
    // would otherwise be laid out in a few long turns, here and once more
    // when the width changes.
    m_layout->start(copy, 0);
    m_layout->hold();
    TextArea1->setDocument(copy);
    TextArea1->setFont(font);
    Titbits::createRefs(TextArea1);
    QTextCursor caret(copy);
    caret.setPosition(0);
    TextArea1->setTextCursor(caret);
    TextArea1->verticalScrollBar()->setValue(0);
}

void zoomerWin::showEvent(QShowEvent *event)
{
    setWindowTitle(Titbits::returnWinSheetTitle());
    QWidget::showEvent(event);
}

void zoomerWin::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    TextArea1->setGeometry(0, 0, width(), height() - 30);
    PushButton1->setGeometry(width() - 94, height() - 28, 90, 26);
}

// Esc closes the window, as the Close button does.
void zoomerWin::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void zoomerWin::closeEvent(QCloseEvent *event)
{
    Titbits::closeRefsWin();
    event->accept();
}

void zoomerWin::TextArea1_ContextMenu(const QPoint &position)
{
    if (QApplication::keyboardModifiers() & Qt::AltModifier)
        return;
    const QString lang = Titbits::interfaceLanguage();
    QMenu menu(this);
    const QString selected = TextArea1->textCursor().selection().toPlainText();
    if (!selected.isEmpty()) {
        connect(menu.addAction(txt::Titbits::kCopy(lang)), &QAction::triggered, this,
                [selected] { QApplication::clipboard()->setText(selected); });
    }
    const QStringList groups = Titbits::groupsOf(TextArea1);
    if (!TextArea1->document()->isEmpty() && !groups.isEmpty()) {
        menu.addSeparator();
        QMenu *sub = menu.addMenu(txt::Titbits::kOpenRefs(lang));
        for (const QString &group : groups) {
            connect(sub->addAction(References::groupLabel(group)), &QAction::triggered, this, [this, group] {
                QTextCursor cursor = TextArea1->textCursor();
                cursor.clearSelection();
                TextArea1->setTextCursor(cursor);
                Titbits::bringUpGroupRef(group, this, TextArea1);
            });
        }
    }
    if (!menu.isEmpty())
        menu.exec(TextArea1->viewport()->mapToGlobal(position));
}
