#include "webconnection.h"

#include "downloadwindow.h"
#include "fileio/fileproblem.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "updateconfig.h"
#include "updatepage.h"
#include "controls/boxlists.h"

#include <QApplication>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// The product page is a small HTML page; anything much larger is not it.
constexpr qint64 largestPage = 4 << 20;

// Any message box on screen, the welcome and the language notice among them.
bool messageBoxOpen()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [](const QWidget *window) { return qobject_cast<const QMessageBox *>(window) && window->isVisible(); });
}

void tell(const QString &text, const QString &explanation = QString())
{
    BoxLists::Box box(QMessageBox::NoIcon, text, QMessageBox::Ok);
    box.setInformativeText(explanation);
    box.exec();
}

} // namespace

WebConnection::WebConnection(bool showMsg) : showMsg(showMsg), m_manager(new QNetworkAccessManager(this)) {}

void WebConnection::send(const QUrl &url)
{
    if (!UpdateNetwork::acceptable(url)) {
        // Answered later, as any failure is: the caller never waits.
        QMetaObject::invokeMethod(
            this,
            [this, url] {
                Event_Error(txt::WebConnection::kNotSecure().arg(url.toDisplayString()));
                deleteLater();
            },
            Qt::QueuedConnection);
        return;
    }
    m_reply = UpdateNetwork::get(m_manager, url);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received) {
        if (received > largestPage) {
            m_tooLarge = true;
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, &WebConnection::finished);
}

void WebConnection::finished()
{
    m_reply->deleteLater();
    // The size is watched as the page comes in, but a fast server can hand
    // over the whole of it before the first progress report.
    if (m_tooLarge || m_reply->bytesAvailable() > largestPage) {
        Event_Error(txt::WebConnection::kPageTooLarge().arg(FileIO::shownNumber(largestPage >> 20, QString())));
        deleteLater();
        return;
    }
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (m_reply->error() == QNetworkReply::NoError && status.toInt() == 200) {
        showWhenNoOtherBox([this, url = m_reply->url(), content = QString::fromUtf8(m_reply->readAll())] {
            Event_ContentReceived(url, 200, content);
        });
        return;
    }
    if (m_reply->error() != QNetworkReply::NoError)
        Event_Error(UpdateNetwork::failure(m_reply));
    else
        Event_Error(QStringLiteral("HTTP %1 %2")
                        .arg(status.toInt())
                        .arg(m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
    deleteLater();
}

void WebConnection::showWhenNoOtherBox(const std::function<void()> &show)
{
    // The silent check answers nobody's command: a box of its own opened over
    // another one (the first run's welcome) would take the Return meant for
    // that one, and "Update" is its default. The reporting check answers the
    // user's command at once.
    if (showMsg || !messageBoxOpen()) {
        show();
        deleteLater();
        return;
    }
    auto *wait = new QTimer(this);
    connect(wait, &QTimer::timeout, this, [this, wait, show] {
        if (messageBoxOpen())
            return;
        wait->stop();
        show();
        deleteLater();
    });
    wait->start(250);
}

void WebConnection::Event_ContentReceived(const QUrl &, int, const QString &content)
{
    const auto running = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    switch (UpdatePage::assess(content, running)) {
    case UpdatePage::Verdict::UpToDate:
        if (showMsg)
            tell(txt::WebConnection::kLastUpdate(), txt::WebConnection::kLastUpdateExpl());
        break;
    case UpdatePage::Verdict::NoMarker:
        tell(txt::WebConnection::kNoMarker().arg(UpdateConfig::current().contact));
        break;
    case UpdatePage::Verdict::NewVersion:
        offerDownload();
        break;
    }
}

void WebConnection::offerDownload()
{
    // A download already under way is the answer to this offer too.
    if (DownloadWindow *running = DownloadWindow::existing()) {
        running->raise();
        running->activateWindow();
        return;
    }
    BoxLists::Box box(QMessageBox::NoIcon, txt::WebConnection::kNewUpdate(), QMessageBox::Cancel);
    box.setInformativeText(txt::WebConnection::kNewUpdateExpl());
    QPushButton *update = box.addButton(txt::WebConnection::kUpdate(), QMessageBox::AcceptRole);
    box.setDefaultButton(update);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() != update || DownloadWindow::exists())
        return;
    DownloadWindow &window = DownloadWindow::instance();
    window.Download(UpdateConfig::current().installerUrl.toString(QUrl::FullyEncoded));
    window.showModally();
}

void WebConnection::Event_Error(const QString &reason)
{
    if (showMsg)
        tell(reason);
}

namespace Titbits {

void doCheckUpdates(bool showMsg)
{
    auto *connection = new WebConnection(showMsg);
    connection->send(UpdateConfig::current().pageUrl);
}

} // namespace Titbits
