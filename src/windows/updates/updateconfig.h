#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Where updates come from and how the installer is started. The addresses,
// the contact and the maker's key are fixed when the program is built (CMake
// cache variables VERSILO_UPDATE_*), never read from the user's files, so
// that nothing in the user's folder can redirect an update.
struct UpdateConfig
{
    QUrl pageUrl;
    QUrl installerUrl;
    QString contact;
    QByteArray publicKey;
    // Empty: the system's trusted roots.
    QList<QSslCertificate> caCertificates;
    int transferTimeoutMs = 60000;
    // Starts the verified installer, without a shell; false when it could not.
    std::function<bool(const QString &path)> launch;
    // Ends the program the ordinary way, every window closed first.
    std::function<void()> quit;

    static const UpdateConfig &current();
    // For the tests only: local addresses, their own key, CA, launcher and
    // quit. Returns the configuration that was in force.
    static UpdateConfig replaceForTests(UpdateConfig config);
    static UpdateConfig built();
};

namespace UpdateNetwork {

// Whether an address may be fetched at all: https only.
bool acceptable(const QUrl &url);

// A GET of an https address as every update request makes it: the server's
// certificate checked against the configured roots, redirects followed only
// to https, the configured inactivity time-out.
QNetworkReply *get(QNetworkAccessManager *manager, const QUrl &url);

// Why a request failed, in the HTTP client's words, save for the time-out,
// which the client calls a cancellation.
QString failure(const QNetworkReply *reply);

} // namespace UpdateNetwork
