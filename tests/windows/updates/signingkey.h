/*
 * Owns one OpenSSL key for the life of the object: the constructor generates it, the destructor
 * frees it, and publicKey() and sign() both read the same handle, so a signature fits the key
 * exported beside it. Key generation can yield null, so check valid() before using either.
 */
#pragma once

// A fresh Ed25519 key pair for a test run, to sign files as the maker would.

#include <QByteArray>

#include <openssl/evp.h>
#include <openssl/x509.h>

class SigningKey
{
public:
    SigningKey() : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {}
    ~SigningKey() { EVP_PKEY_free(m_key); }
    // A copy would hold the same raw pointer, and the key would be freed twice.
    SigningKey(const SigningKey &) = delete;
    SigningKey &operator=(const SigningKey &) = delete;

    bool valid() const { return m_key; }

    // The public half as the build takes it: base64 DER.
    QByteArray publicKey() const
    {
        // With a null pointer i2d_PUBKEY allocates the buffer itself, hence OPENSSL_free once the
        // bytes are copied into the text.
        unsigned char *der = nullptr;
        const int size = i2d_PUBKEY(m_key, &der);
        if (size <= 0)
            return {};
        const QByteArray text = QByteArray(reinterpret_cast<const char *>(der), size).toBase64();
        OPENSSL_free(der);
        return text;
    }

    QByteArray sign(const QByteArray &message) const
    {
        EVP_MD_CTX *context = EVP_MD_CTX_new();
        QByteArray signature(64, '\0');
        // Goes in as the room available, 64 bytes for Ed25519, and comes back as the length
        // written.
        size_t size = size_t(signature.size());
        // The digest stays null because Ed25519 does its own hashing and signs the message in one
        // call.
        const bool ok = EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key) == 1
            && EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &size,
                              reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()))
                == 1;
        EVP_MD_CTX_free(context);
        return ok ? signature.left(qsizetype(size)) : QByteArray();
    }

private:
    EVP_PKEY *m_key;
};
