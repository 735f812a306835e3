#pragma once

#include "windowkit/sharedwindow.h"

#include <QByteArray>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;

// Fetches the installer of a newer version into the user's desktop folder,
// shows the progress and, once it has arrived and its signature holds, starts
// it and ends the program. "Stop" is the only way out: it ends the transfer
// and, three seconds later, removes the file this window wrote and closes.
class DownloadWindow : public QWidget, public SharedWindow<DownloadWindow>
{
    Q_OBJECT
    friend SharedWindow<DownloadWindow>;

public:
    // Starts the transfer and returns at once. A window starts one transfer
    // only; a second call does nothing.
    void Download(const QString &url);
    // Shows the window modal and returns once it has closed.
    void showModally();

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QProgressBar *DownloadProgress = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *cancelBtn = nullptr;
    QTimer Timer1;

    // The file this window made, or empty before it made one.
    QString filePath() const { return m_written ? theFile.fileName() : QString(); }

Q_SIGNALS:
    void closed();

protected:
    DownloadWindow();
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FileDownloader_ReceivingProgressed(qint64 received, qint64 total);
    void FileDownloader_FileReceived();
    void fetchSignature();
    void signatureReceived();
    void finalDialog();
    void quitAndLaunch();
    void cancelBtn_Action();
    void Timer1_Action();
    void removeFile();
    void report(const QString &text, const QString &explanation = QString());
    void dropTransfer(QNetworkReply *reply);

    QFile theFile;
    bool m_written = false;   // theFile is ours, made by this window
    bool m_started = false;
    qint64 m_received = 0;    // bytes of the installer written so far
    bool m_mayClose = false;
    QNetworkAccessManager *FileDownloader;
    QPointer<QNetworkReply> m_reply;
    QPointer<QNetworkReply> m_signatureReply;
    QUrl m_url;
    QByteArray m_signature;
};
