#pragma once

#include <QByteArray>
#include <QString>

// The check an installer passes before the program starts it: a detached
// Ed25519 signature over the whole file, made with the maker's key.
namespace InstallerSignature {

enum class Result {
    Valid,
    NoKey,        // the program holds no usable public key of the maker
    NoSignature,  // the signature is missing or not 64 bytes
    Unreadable,   // the file cannot be read whole
    Mismatch,     // the signature does not belong to this file and key
};

// publicKey: the maker's Ed25519 public key as base64 DER (the line between
// the PEM markers), with or without those markers.
Result verify(const QString &path, const QByteArray &signature, const QByteArray &publicKey);

} // namespace InstallerSignature
