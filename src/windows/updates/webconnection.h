#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// One check of the product page. Each check makes its own connection, which
// lives until its request has ended and its answer has been shown, then goes.
class WebConnection : public QObject
{
    Q_OBJECT

public:
    // showMsg: a reporting check, which also says when the program is up to
    // date and why fetching the page failed; the silent start-up check speaks
    // only of a newer version or of a page that says nothing about versions.
    explicit WebConnection(bool showMsg);

    const bool showMsg;

    // Sends the request; the answer comes later, on the event loop.
    void send(const QUrl &url);

private:
    void finished();
    // Runs show, then lets the connection go; the silent check first waits
    // until no message box is open.
    void showWhenNoOtherBox(const std::function<void()> &show);
    void Event_ContentReceived(const QUrl &url, int status, const QString &content);
    void Event_Error(const QString &reason);
    void offerDownload();

    QNetworkAccessManager *m_manager;
    QNetworkReply *m_reply = nullptr;
    bool m_tooLarge = false; // the answer outgrew any product page
};

namespace Titbits {
// Starts one check and returns at once.
void doCheckUpdates(bool showMsg);
} // namespace Titbits
