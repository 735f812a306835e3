#include "updateconfig.h"

#include "fileio/fileproblem.h"
#include "localization/catalogue.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSslConfiguration>

namespace {

UpdateConfig &active()
{
    static UpdateConfig config = UpdateConfig::built();
    return config;
}

bool startInstaller(const QString &path)
{
    return QProcess::startDetached(path, {});
}

void quitProgram()
{
    // Each window saves what it keeps as it closes (the main window writes
    // the preferences); the run then ends even if one of them stayed open,
    // since the installer must not find the program running.
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace

UpdateConfig UpdateConfig::built()
{
    UpdateConfig config;
    config.pageUrl = QUrl(QStringLiteral(VERSILO_UPDATE_PAGE_URL));
    config.installerUrl = QUrl(QStringLiteral(VERSILO_UPDATE_INSTALLER_URL));
    config.contact = QStringLiteral(VERSILO_UPDATE_CONTACT);
    config.publicKey = QByteArrayLiteral(VERSILO_UPDATE_PUBLIC_KEY);
    config.launch = startInstaller;
    config.quit = quitProgram;
    return config;
}

const UpdateConfig &UpdateConfig::current()
{
    return active();
}

UpdateConfig UpdateConfig::replaceForTests(UpdateConfig config)
{
    return std::exchange(active(), std::move(config));
}

namespace UpdateNetwork {

bool acceptable(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

QNetworkReply *get(QNetworkAccessManager *manager, const QUrl &url)
{
    const UpdateConfig &config = UpdateConfig::current();
    QNetworkRequest request(url);
    // From an https start this admits only https: a redirect to plain http
    // fails the request.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(config.transferTimeoutMs);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!config.caCertificates.isEmpty())
        ssl.setCaCertificates(config.caCertificates);
    request.setSslConfiguration(ssl);
    return manager->get(request);
}

namespace {

// Qt marks its sentence for a server's error status for translation but
// writes it untranslated, so it reads English in every language.
const char *const errorStatus = QT_TRANSLATE_NOOP("QNetworkReply", "Error transferring %1 - server replied: %2");

QString translatedErrorStatus(const QNetworkReply *reply)
{
    const QString address = reply->url().toString();
    const QString serverWords = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // Only Qt's very sentence is put in the interface's words; any other
    // reason is already as Qt's catalogue gives it.
    if (reply->errorString() != QLatin1String(errorStatus).arg(address, serverWords))
        return reply->errorString();
    return QCoreApplication::translate("QNetworkReply", errorStatus).arg(address, serverWords);
}

} // namespace

QString failure(const QNetworkReply *reply)
{
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return txt::WebConnection::kTimedOut().arg(FileIO::shownDecimal(reply->request().transferTimeout() / 1000.0, QString()));
    return translatedErrorStatus(reply);
}

} // namespace UpdateNetwork
