/*
 * Takes one installer from address check to program start, driven by signals from the event loop.
 * Download() opens the file and the request; arriving bytes go into theFile until
 * FileDownloader_FileReceived hands over to fetchSignature, signatureReceived and finalDialog, and
 * quitAndLaunch checks the signature before the start. m_written tells whether there is a file to
 * remove, m_mayClose whether closing still has to clean up. A failed transfer removes the file and
 * reports, and the window stays open until Stop or the end of the run.
 */
#include "downloadwindow.h"

#include "installerfile.h"
#include "installersignature.h"
#include "localization/catalogue.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/designrows.h"
#include "localization/language.h"
#include "updateconfig.h"
#include "controls/boxlists.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>

namespace {

// A detached Ed25519 signature is 64 bytes; a larger answer is no signature.
constexpr qint64 largestSignature = 1024;

// quitAndLaunch calls this only for results other than Valid, so the return after the switch in
// practice words a Mismatch.
QString signatureProblem(InstallerSignature::Result result)
{
    using enum InstallerSignature::Result;
    switch (result) {
    case NoKey: return txt::DownloadWindow::kNoKey();
    case NoSignature: return txt::DownloadWindow::kNoSignature();
    case Unreadable: return txt::DownloadWindow::kUnreadable();
    case Mismatch:
    case Valid: break;
    }
    return txt::DownloadWindow::kMismatch();
}

} // namespace

DownloadWindow::DownloadWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FileDownloader(new QNetworkAccessManager(this))
{
    setWindowTitle(txt::DownloadWindow::kDownloadInstaller());
    setFixedSize(600, 222);
    auto *anchors = new AnchorLayout(this, QPoint(0, 0), QSize(600, 222));
    using namespace Anchor;
    applyDesignRows(
        {
            {slot(Label1), "Label1", -1, nullptr, {20, 27, 380, 20}, LockLeft | LockTop, systemFont(),
             &txt::DownloadWindow::kDownloading},
            {slot(Label2), "Label2", -1, nullptr, {20, 70, 232, 20}, LockLeft | LockTop, systemFont(),
             &txt::DownloadWindow::kDownProgress},
            {slot(DownloadProgress), "DownloadProgress", -1, nullptr, {20, 95, 560, 20},
             LockLeft | LockRight | LockTop, systemFont()},
            {slot(Label3), "Label3", -1, nullptr, {20, 125, 560, 43}, LockLeft | LockRight | LockTop, systemFont(),
             &txt::DownloadWindow::kWarnInstaller, Design::WordWrap},
            {slot(cancelBtn), "cancelBtn", -1, nullptr, {500, 184, 80, 20}, LockRight | LockBottom, systemFont(),
             nullptr, Design::NoFlags, "Stop"},
        },
        this, *anchors);
    // The rows above fill the widget pointers, which start out null, so whatever touches a widget
    // has to come after them.
    DownloadProgress->setRange(0, 100);
    DownloadProgress->setValue(0);
    cancelBtn->setAccessibleName(cancelBtn->text());
    connect(cancelBtn, &QPushButton::clicked, this, &DownloadWindow::cancelBtn_Action);
    Timer1.setInterval(3000);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &DownloadWindow::Timer1_Action);
}

void DownloadWindow::Download(const QString &url)
{
    if (m_started)
        return;
    // Set before the checks, so a refused address uses up the window's one transfer as well.
    m_started = true;
    // Strict parsing leaves a malformed address invalid instead of repairing it, and acceptable()
    // then refuses it.
    m_url = QUrl(url, QUrl::StrictMode);
    if (!UpdateNetwork::acceptable(m_url)) {
        report(txt::WebConnection::kNotSecure().arg(url));
        return;
    }
    const QString name = InstallerFile::nameFromUrl(m_url);
    if (name.isEmpty()) {
        report(txt::DownloadWindow::kNoFileName().arg(url));
        return;
    }
    const QString folder = InstallerFile::targetFolder();
    QString error;
    if (folder.isEmpty() || !InstallerFile::createFresh(folder, name, &theFile, &error)) {
        report(txt::DownloadWindow::kCannotSave().arg(folder, error));
        return;
    }
    // Set only once createFresh has made the file; until then removeFile does nothing.
    m_written = true;
    Label1->setText(Label1->text() + QFileInfo(theFile).fileName());
    m_reply = UpdateNetwork::get(FileDownloader, m_url);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &DownloadWindow::FileDownloader_ReceivingProgressed);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        // Only the installer itself goes into the file, never an error page.
        if (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
            return;
        const QByteArray data = m_reply->readAll();
        if (theFile.write(data) != data.size()) {
            const QString reason = theFile.errorString();
            // The transfer is dropped first, so that its finished signal cannot run
            // FileDownloader_FileReceived on a file already removed.
            dropTransfer(m_reply);
            removeFile();
            report(txt::DownloadWindow::kCannotSave().arg(QFileInfo(theFile).absolutePath(), reason));
            return;
        }
        // The reply's own progress comes at most every few hundred
        // milliseconds: the last bytes before a stall would not move the bar
        // until the transfer ended.
        m_received += data.size();
        // A missing Content-Length header reads as 0 here, which gives the busy bar.
        FileDownloader_ReceivingProgressed(m_received, m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(m_reply, &QNetworkReply::finished, this, &DownloadWindow::FileDownloader_FileReceived);
}

void DownloadWindow::showModally()
{
    // The nested event loop holds the caller here while network and timer signals still arrive;
    // closed(), emitted by closeEvent, ends it.
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &DownloadWindow::closed, &loop, &QEventLoop::quit);
    show();
    loop.exec();
}

void DownloadWindow::FileDownloader_ReceivingProgressed(qint64 received, qint64 total)
{
    // An error page's bytes are no progress of the installer.
    if (m_reply && m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return;
    // A server that does not say how much is coming gets a busy bar.
    if (total <= 0) {
        DownloadProgress->setRange(0, 0);
        return;
    }
    DownloadProgress->setRange(0, 100);
    // Doubles keep the fraction that integer division would lose: 3 of 8 bytes is 37.5, shown as
    // 37. The bound holds the bar at 100 should more arrive than was announced.
    DownloadProgress->setValue(qBound(0, int(double(received) / double(total) * 100.0), 100));
}

void DownloadWindow::FileDownloader_FileReceived()
{
    // The local pointer outlasts m_reply.clear(), and deleteLater leaves the object alive until
    // control is back in the event loop, so status, error and remaining bytes can still be read
    // below. With m_reply null, a later Stop finds no installer transfer to abort.
    QNetworkReply *reply = m_reply;
    reply->deleteLater();
    m_reply.clear();
    // Ends the busy state that a transfer of unknown length leaves behind, so that the values set
    // below show.
    DownloadProgress->setRange(0, 100);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) {
        // No answer at all: no network, the time-out, a refused certificate.
        removeFile();
        report(txt::DownloadWindow::kTransferFailed().arg(UpdateNetwork::failure(reply)));
        return;
    }
    if (status == 404) {
        DownloadProgress->setValue(0);
        removeFile();
        report(txt::DownloadWindow::kNotFound());
        return;
    }
    // A connection that breaks midway still carries status 200, so the error is checked too;
    // otherwise a cut-off file would pass as complete.
    if (status != 200 || reply->error() != QNetworkReply::NoError) {
        removeFile();
        report(txt::DownloadWindow::kHttpError());
        return;
    }
    // Picks up whatever the readyRead handler has not taken out of the reply yet.
    const QByteArray rest = reply->readAll();
    if (theFile.write(rest) != rest.size() || !theFile.flush()) {
        const QString reason = theFile.errorString();
        removeFile();
        report(txt::DownloadWindow::kCannotSave().arg(QFileInfo(theFile).absolutePath(), reason));
        return;
    }
    theFile.close();
    DownloadProgress->setValue(100);
    if (!m_written || !theFile.exists()) {
        report(txt::DownloadWindow::kNoFile());
        return;
    }
    fetchSignature();
}

void DownloadWindow::fetchSignature()
{
    QUrl address = m_url;
    // Only the path grows: /files/setup.exe becomes /files/setup.exe.sig, while the host and any
    // query stay as they were.
    address.setPath(m_url.path() + QStringLiteral(".sig"));
    m_signatureReply = UpdateNetwork::get(FileDownloader, address);
    connect(m_signatureReply, &QNetworkReply::downloadProgress, this, [this](qint64 received) {
        // abort() ends the reply with an error, so signatureReceived leaves m_signature empty and
        // the later check answers NoSignature.
        if (received > largestSignature)
            m_signatureReply->abort();
    });
    connect(m_signatureReply, &QNetworkReply::finished, this, &DownloadWindow::signatureReceived);
}

void DownloadWindow::signatureReceived()
{
    QNetworkReply *reply = m_signatureReply;
    reply->deleteLater();
    m_signatureReply.clear();
    // A missing signature is not a failure yet: the check before the start
    // refuses the file, and the user may still throw it away.
    if (reply->error() == QNetworkReply::NoError
        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200)
        m_signature = reply->readAll();
    finalDialog();
}

void DownloadWindow::finalDialog()
{
    BoxLists::Box box(QMessageBox::NoIcon, txt::DownloadWindow::kFileDownloaded(), QMessageBox::NoButton, this);
    box.setInformativeText(txt::DownloadWindow::kExpl());
    QPushButton *launch = box.addButton(txt::DownloadWindow::kQuitLaunch(), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(txt::Titbits::kCancel(), QMessageBox::RejectRole);
    box.setDefaultButton(launch);
    // Escape counts as Cancel, and every way out of the box other than the launch button removes
    // the file.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == launch)
        quitAndLaunch();
    else
        removeFile();
}

void DownloadWindow::quitAndLaunch()
{
    const UpdateConfig &config = UpdateConfig::current();
    const QString path = theFile.fileName();
    // Checks the file as it now lies on disk, not the bytes as they arrived, so a change made
    // while the dialog stood open counts. After a refusal the file stays until Stop or the end of
    // the run removes it.
    const auto result = InstallerSignature::verify(path, m_signature, config.publicKey);
    if (result != InstallerSignature::Result::Valid) {
        report(txt::DownloadWindow::kSignatureFailed(), signatureProblem(result));
        return;
    }
    // Execute permission is added only after the signature has held.
    theFile.setPermissions(theFile.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    if (!config.launch(path)) {
        report(txt::DownloadWindow::kCannotStart());
        return;
    }
    // Makes closeEvent skip its clean-up: quit() closes this window too, and removeFile would
    // otherwise go for the installer just started.
    m_mayClose = true;
    config.quit();
}

void DownloadWindow::dropTransfer(QNetworkReply *reply)
{
    if (!reply)
        return;
    // abort() emits finished at once. Disconnecting first keeps the handlers from reporting a
    // failure for a transfer that was stopped on purpose.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void DownloadWindow::cancelBtn_Action()
{
    dropTransfer(m_reply);
    dropTransfer(m_signatureReply);
    // A disabled button also blocks Escape in keyPressEvent, so the three seconds cannot be
    // started anew.
    cancelBtn->setEnabled(false);
    Timer1.start();
}

void DownloadWindow::Timer1_Action()
{
    removeFile();
    m_mayClose = true;
    close();
}

void DownloadWindow::removeFile()
{
    // A second call finds m_written false and does nothing. theFile keeps its name after the
    // removal, so callers can still give its folder in their message.
    if (!m_written)
        return;
    theFile.close();
    theFile.remove();
    m_written = false;
}

// Both texts are copied into the lambda, since the references may be gone when it runs. With the
// window as context, the call is dropped if the window is destroyed first.
void DownloadWindow::report(const QString &text, const QString &explanation)
{
    // Shown from the event loop, so that a refusal in Download() comes after
    // the window has been shown, and no network handler waits in a dialog.
    QTimer::singleShot(0, this, [this, text, explanation] {
        BoxLists::Box box(QMessageBox::NoIcon, text, QMessageBox::Ok, this);
        box.setInformativeText(explanation);
        box.exec();
    });
}

void DownloadWindow::closeEvent(QCloseEvent *event)
{
    // No close box: only "Stop", or the end of the run, closes the window. The
    // end of the run (Quit typed in any window, a signal) closes it as the
    // program does, not at its frame: the transfer stops and its file goes,
    // as on Stop.
    if (!m_mayClose && event->spontaneous()) {
        event->ignore();
        return;
    }
    if (!m_mayClose) {
        dropTransfer(m_reply);
        dropTransfer(m_signatureReply);
        removeFile();
        m_mayClose = true;
    }
    event->accept();
    Q_EMIT closed();
}

void DownloadWindow::keyPressEvent(QKeyEvent *event)
{
    // Once Stop has been pressed, Escape goes to the base class like other keys.
    if (event->key() == Qt::Key_Escape && cancelBtn->isEnabled()) {
        cancelBtn->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
