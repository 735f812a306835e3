/*
 * Checks a file against a detached signature with OpenSSL. verify() looks at the key first, then
 * the signature's length, then the file, and the first that fails decides the result. Errors in
 * the verification itself end as Mismatch, so Valid comes only from a positive verdict.
 */
#include "installersignature.h"

#include "fileio/saferead.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace InstallerSignature {

namespace {

constexpr qsizetype signatureSize = 64;
// An installer larger than this is not one of ours.
constexpr qint64 largestInstaller = qint64(2) << 30;

struct KeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct ContextFree
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

Key readKey(const QByteArray &text)
{
    QByteArray body;
    // Marker lines are dropped and the rest joined, so a bare base64 line and a whole PEM block
    // give the same body.
    for (const QByteArray &line : text.split('\n')) {
        if (!line.trimmed().startsWith("-----"))
            body += line.trimmed();
    }
    const auto decoded = QByteArray::fromBase64Encoding(body, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return {};
    const auto *der = reinterpret_cast<const unsigned char *>(decoded.decoded.constData());
    // d2i_PUBKEY moves der past what it parsed; if der stops short of the end, bytes are left
    // over.
    Key key(d2i_PUBKEY(nullptr, &der, long(decoded.decoded.size())));
    // Trailing bytes after the key, or a key of another kind, are not the
    // maker's key.
    if (!key || der != reinterpret_cast<const unsigned char *>(decoded.decoded.constData()) + decoded.decoded.size()
        || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_ED25519)
        return {};
    return key;
}

} // namespace

Result verify(const QString &path, const QByteArray &signature, const QByteArray &publicKey)
{
    const Key key = readKey(publicKey);
    if (!key)
        return Result::NoKey;
    if (signature.size() != signatureSize)
        return Result::NoSignature;
    QFile file;
    const FileIO::ReadResult opened = FileIO::openRegularFile(path, largestInstaller, &file);
    if (!opened.ok())
        return Result::Unreadable;
    // Ed25519 signs the message whole, so the file is mapped rather than read.
    const uchar *data = opened.size > 0 ? file.map(0, opened.size) : nullptr;
    if (opened.size > 0 && !data)
        return Result::Unreadable;
    // An empty file has no mapping, so the verification gets this address with length 0 instead of
    // a null pointer.
    static const unsigned char nothing = 0;
    std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    // No digest is named because Ed25519 does its own hashing.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return Result::Mismatch;
    const int verdict = EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                                         size_t(signature.size()), data ? data : &nothing, size_t(opened.size));
    // A failed verification can return 0 or a negative value, so the test is for exactly 1.
    return verdict == 1 ? Result::Valid : Result::Mismatch;
}

} // namespace InstallerSignature
