/*
 * Checks the updater's logic without a window or a network: the verdict on an update page, the
 * file name taken from a URL, the creation of a file that replaces nothing, the choice of target
 * folder and the signature check. Slots with a _data partner run once per row of it. Files go into
 * a QTemporaryDir that disappears with the test, except in the target folder test, which deletes
 * the Desktop and Download folders and therefore skips itself outside a private home. The
 * signature test makes a new key pair for every row.
 */
#include "windows/updates/installerfile.h"
#include "windows/updates/installersignature.h"
#include "windows/updates/updatepage.h"

#include "signingkey.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class TestUpdateCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verdict_data();
    void verdict();
    void fileName_data();
    void fileName();
    void freshFileLeavesExistingOnesAlone();
    void freshFileStaysInItsFolder_data();
    void freshFileStaysInItsFolder();
    void targetFolderPrefersDesktop();
    void signature_data();
    void signature();

private:
    // True only if every byte was accepted. The file closes when the QFile goes out of scope, so
    // its content is complete for whoever opens it next.
    static bool write(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    }
};

using Verdict = UpdatePage::Verdict;

void TestUpdateCore::verdict_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("running");
    QTest::addColumn<Verdict>("expected");

    // Puts the text straight after the marker, followed by a blank: page("126") holds "<!--
    // VersiloLB126 -->".
    auto page = [](const char *after) {
        return QStringLiteral("<html><head><title>Versilo LB</title></head><body>\n<!-- VersiloLB%1 -->\n</body></html>")
            .arg(QLatin1String(after));
    };
    // Without dots every digit is a part of its own, so 125 is read as 1.2.5.
    QTest::newRow("same digits") << page("125") << "1.2.5" << Verdict::UpToDate;
    QTest::newRow("one digit newer") << page("126") << "1.2.5" << Verdict::NewVersion;
    QTest::newRow("one digit older") << page("124") << "1.2.5" << Verdict::UpToDate;
    // Beginning with the running digits does not make a page up to date.
    QTest::newRow("longer, newer") << page("1251") << "1.2.5" << Verdict::NewVersion;
    QTest::newRow("longer, trailing zero") << page("1250") << "1.2.5" << Verdict::UpToDate;
    QTest::newRow("dotted major") << page("2.0.0") << "1.2.5" << Verdict::NewVersion;
    // Reads as 9.9, not as a single part 99.
    QTest::newRow("two digits are two parts") << page("99") << "1.2.5" << Verdict::NewVersion;
    // A marker with nothing after it is still a marker: the answer is UpToDate, not NoMarker.
    QTest::newRow("no digits") << page("") << "1.2.5" << Verdict::UpToDate;
    // Parts compare as numbers. As text, "10" would sort before "9" and this update would be
    // missed.
    QTest::newRow("two-digit part on the page") << page("1.2.10") << "1.2.9" << Verdict::NewVersion;
    QTest::newRow("two-digit part running") << page("1.9.9") << "1.10.0" << Verdict::UpToDate;
    QTest::newRow("dotted, same") << page("1.2.5") << "1.2.5" << Verdict::UpToDate;
    // The dot that ends the sentence is not part of the version: 1.3 is compared with 1.2.5.
    QTest::newRow("sentence's full stop") << QStringLiteral("<!-- VersiloLB1.3. is out") << "1.2.5"
                                          << Verdict::NewVersion;
    QTest::newRow("marker's letter case") << QStringLiteral("<!-- versilolb126 -->") << "1.2.5"
                                          << Verdict::NewVersion;
    // The older 124 comes first and decides, although a newer 126 follows.
    QTest::newRow("first marker counts") << QStringLiteral("<!-- VersiloLB124 --> <!-- VersiloLB126 -->") << "1.2.5"
                                         << Verdict::UpToDate;
    // The version has to touch the marker. After a blank it is not read, so this row ends like the
    // one without digits.
    QTest::newRow("blank before the digits") << page(" 126") << "1.2.5" << Verdict::UpToDate;
    QTest::newRow("no marker") << QStringLiteral("<html><body>Moved</body></html>") << "1.2.5" << Verdict::NoMarker;
    QTest::newRow("empty page") << QString() << "1.2.5" << Verdict::NoMarker;
    // The name may occur in ordinary page text, so it counts only right after the opening of an
    // HTML comment.
    QTest::newRow("marker without its comment opener") << QStringLiteral("VersiloLB126") << "1.2.5"
                                                       << Verdict::NoMarker;
}

void TestUpdateCore::verdict()
{
    QFETCH(QString, page);
    QFETCH(QString, running);
    QFETCH(Verdict, expected);
    QCOMPARE(UpdatePage::assess(page, QVersionNumber::fromString(running)), expected);
}

void TestUpdateCore::fileName_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "https://example.org/dl/VersiloLB-1.2.6.run" << "VersiloLB-1.2.6.run";
    QTest::newRow("decoded") << "https://example.org/dl/Versilo%20LB%20setup.run" << "Versilo LB setup.run";
    QTest::newRow("query and fragment ignored") << "https://example.org/dl/setup.run?x=1#y" << "setup.run";
    // Decodes to "../../evil.run". The whole name is refused; it is not cut down to its last part.
    QTest::newRow("encoded slash") << "https://example.org/dl/..%2F..%2Fevil.run" << "";
    QTest::newRow("encoded backslash") << "https://example.org/dl/a%5Cb.run" << "";
    // %0A decodes to a line feed, which has no place in a file name.
    QTest::newRow("encoded control") << "https://example.org/dl/a%0Ab.run" << "";
    QTest::newRow("ends in a slash") << "https://example.org/dl/" << "";
    QTest::newRow("no path") << "https://example.org" << "";
    QTest::newRow("dot") << "https://example.org/dl/." << "";
    // Decodes to "..", the parent folder, so the check has to look at the decoded name.
    QTest::newRow("encoded dots") << "https://example.org/dl/%2E%2E" << "";
    // A leading dot would make the saved file hidden on Unix, so the user would not see it in the
    // folder.
    QTest::newRow("hidden") << "https://example.org/dl/.profile" << "";
}

void TestUpdateCore::fileName()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(InstallerFile::nameFromUrl(QUrl(url)), expected);
}

void TestUpdateCore::freshFileLeavesExistingOnesAlone()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // With both "setup.run" and "setup (2).run" taken, the first free name is "setup (3).run".
    QVERIFY(write(dir.filePath(QStringLiteral("setup.run")), "mine"));
    QVERIFY(write(dir.filePath(QStringLiteral("setup (2).run")), "mine too"));

    QFile file;
    QString error;
    QVERIFY2(InstallerFile::createFresh(dir.path(), QStringLiteral("setup.run"), &file, &error), qPrintable(error));
    QCOMPARE(file.fileName(), dir.filePath(QStringLiteral("setup (3).run")));
    // The file comes back open for writing. Writing to it here shows that the new content does not
    // end up in the user's own file, which is read back below.
    file.write("new");
    file.close();
    QFile first(dir.filePath(QStringLiteral("setup.run")));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), QByteArray("mine"));

    QFile bare;
    QVERIFY(InstallerFile::createFresh(dir.path(), QStringLiteral("README"), &bare, &error));
    // The second call gets the same QFile and has to point it at a new file. Without an extension
    // the number goes at the end of the name.
    QVERIFY(InstallerFile::createFresh(dir.path(), QStringLiteral("README"), &bare, &error));
    QCOMPARE(bare.fileName(), dir.filePath(QStringLiteral("README (2)")));

    QFile nowhere;
    // A folder that does not exist is a failure with a message; it is not created on the way.
    QVERIFY(!InstallerFile::createFresh(dir.filePath(QStringLiteral("missing")), QStringLiteral("setup.run"),
                                        &nowhere, &error));
    QVERIFY(!error.isEmpty());
}

// Whatever the name, the file is made in the chosen folder under that name,
// or not at all; "@" in a name stands for the folder above the chosen one.
void TestUpdateCore::freshFileStaysInItsFolder_data()
{
    QTest::addColumn<QString>("name");
    // Name of a file put into the folder beforehand, or empty for none. In the next column an
    // empty text means that the name must be refused.
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "setup.run" << "" << "setup.run";
    // Qt takes a path that starts with a colon for a compiled-in resource. The name has to be
    // joined to the folder so that it still leads to an ordinary file there.
    QTest::newRow("resource prefix") << ":setup.run" << "" << ":setup.run";
    // The number goes in front of the extension, and the colon stays where it was.
    QTest::newRow("resource prefix, taken") << ":setup.run" << ":setup.run" << ":setup (2).run";
    QTest::newRow("colon alone") << ":" << "" << ":";
    QTest::newRow("into a sub-folder") << "a/b" << "" << "";
    QTest::newRow("up a folder") << "../up.run" << "" << "";
    QTest::newRow("parent") << ".." << "" << "";
    QTest::newRow("dot") << "." << "" << "";
    QTest::newRow("hidden") << ".setup.run" << "" << "";
    QTest::newRow("backslash") << "a\\b.run" << "" << "";
    QTest::newRow("absolute") << "@/elsewhere.run" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void TestUpdateCore::freshFileStaysInItsFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, existing);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("chosen"));
    // The sub-folder "a" really exists, so "a/b" could be created if the name were let through;
    // its refusal is not due to a missing folder.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/a")));
    // The files that should exist at the end, relative to the temporary folder. Comparing the
    // whole tree with this set also uncovers a file made in the wrong place.
    QSet<QString> files;
    if (!existing.isEmpty()) {
        QVERIFY(write(folder + QLatin1Char('/') + existing, "mine"));
        files << QStringLiteral("chosen/") + existing;
    }
    name.replace(QLatin1Char('@'), dir.path());

    QFile file;
    QString error;
    const bool made = InstallerFile::createFresh(folder, name, &file, &error);
    QCOMPARE(made, !expected.isEmpty());
    if (made) {
        QCOMPARE(file.fileName(), folder + QLatin1Char('/') + expected);
        // A handle that was not open for writing would give -1 here.
        QCOMPARE(file.write("new"), 3);
        file.close();
        files << QStringLiteral("chosen/") + expected;
    } else {
        QVERIFY(!error.isEmpty());
    }
    QSet<QString> found;
    // Starts one level above the chosen folder, where "../up.run" would land. Hidden files are
    // listed too, or a wrongly made ".setup.run" would go unnoticed.
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(dir.path()).relativeFilePath(it.next());
    QCOMPARE(found, files);
}

void TestUpdateCore::targetFolderPrefersDesktop()
{
    // Only in the private home ctest gives each test: the folders are removed.
    const QString testHome = qEnvironmentVariable("VERSILO_TEST_HOME");
    // The empty case needs its own test, because every string starts with the empty string and the
    // guard would then let any home through.
    if (testHome.isEmpty() || !QDir::homePath().startsWith(testHome))
        QSKIP("needs the private home of a ctest run");
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // A second guard right before the deletions: both folders have to lie inside the home just
    // checked.
    QVERIFY(desktop.startsWith(QDir::homePath()) && downloads.startsWith(QDir::homePath()));
    QDir(desktop).removeRecursively();
    QDir(downloads).removeRecursively();
    // With neither folder present the choice falls on the download folder, which targetFolder()
    // also has to create.
    QCOMPARE(InstallerFile::targetFolder(), downloads);
    QVERIFY(QFileInfo(downloads).isDir());
    QVERIFY(QDir().mkpath(desktop));
    // Both folders exist now, so this shows a preference and not just the only choice left.
    QCOMPARE(InstallerFile::targetFolder(), desktop);
}

using Result = InstallerSignature::Result;

void TestUpdateCore::signature_data()
{
    // Names the one thing signature() alters before the check; an empty text leaves file,
    // signature and key as they were made.
    QTest::addColumn<QString>("change");
    QTest::addColumn<Result>("expected");

    QTest::newRow("valid") << "" << Result::Valid;
    QTest::newRow("key with PEM markers") << "pem" << Result::Valid;
    QTest::newRow("empty file, signed") << "empty" << Result::Valid;
    QTest::newRow("flipped byte in the file") << "flip file" << Result::Mismatch;
    QTest::newRow("flipped byte in the signature") << "flip signature" << Result::Mismatch;
    QTest::newRow("another key's signature") << "other key" << Result::Mismatch;
    QTest::newRow("no signature") << "no signature" << Result::NoSignature;
    // One byte less than 64 cannot be an Ed25519 signature, so it is reported as absent, not as a
    // mismatch.
    QTest::newRow("short signature") << "short signature" << Result::NoSignature;
    QTest::newRow("no key") << "no key" << Result::NoKey;
    QTest::newRow("key not base64") << "garbage key" << Result::NoKey;
    QTest::newRow("truncated key") << "truncated key" << Result::NoKey;
    // A well-formed public key of another type counts as no key at all.
    QTest::newRow("not an Ed25519 key") << "rsa key" << Result::NoKey;
    QTest::newRow("file missing") << "missing" << Result::Unreadable;
    QTest::newRow("a folder") << "folder" << Result::Unreadable;
}

void TestUpdateCore::signature()
{
    QFETCH(QString, change);
    QFETCH(Result, expected);

    SigningKey maker;
    QVERIFY(maker.valid());
    QTemporaryDir dir;
    // The pattern repeats every 251 bytes: byte 0 is 0, byte 1 is 7, byte 36 is 252 % 251 = 1. As
    // 251 divides no power of two, neighbouring blocks of such a size differ, and a block read
    // twice or left out would change the result.
    QByteArray content(100000, '\0');
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char(i * 7 % 251);
    // Emptied before signing, so the signature belongs to the empty file. The flipped byte further
    // down comes after signing, so there the signature no longer fits.
    if (change == QLatin1String("empty"))
        content.clear();
    QString path = dir.filePath(QStringLiteral("setup.run"));
    QByteArray signature = maker.sign(content);
    QCOMPARE(signature.size(), 64);
    QByteArray key = maker.publicKey();

    if (change == QLatin1String("flip file"))
        content[5000] = char(content[5000] ^ 1);
    QVERIFY(write(path, content));
    if (change == QLatin1String("pem"))
        key = "-----BEGIN PUBLIC KEY-----\n" + key + "\n-----END PUBLIC KEY-----\n";
    else if (change == QLatin1String("flip signature"))
        signature[10] = char(signature[10] ^ 0x40);
    else if (change == QLatin1String("other key"))
        signature = SigningKey().sign(content);
    else if (change == QLatin1String("no signature"))
        signature.clear();
    else if (change == QLatin1String("short signature"))
        signature.chop(1);
    else if (change == QLatin1String("no key"))
        key.clear();
    else if (change == QLatin1String("garbage key"))
        key = "not a key at all!";
    else if (change == QLatin1String("truncated key"))
        key = QByteArray::fromBase64(key).chopped(3).toBase64();
    else if (change == QLatin1String("rsa key")) {
        // The size is read from variable arguments as a size_t; a plain int would have the wrong
        // type. The key is encoded the same way as SigningKey::publicKey() does it, so only its
        // type differs from a usable one.
        EVP_PKEY *rsa = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t(1024));
        unsigned char *der = nullptr;
        const int size = i2d_PUBKEY(rsa, &der);
        key = QByteArray(reinterpret_cast<const char *>(der), size).toBase64();
        OPENSSL_free(der);
        EVP_PKEY_free(rsa);
    } else if (change == QLatin1String("missing"))
        path = dir.filePath(QStringLiteral("gone.run"));
    else if (change == QLatin1String("folder"))
        path = dir.path();

    // For the missing file and the folder, signature and key are still good, so Unreadable can
    // only come from the path.
    QCOMPARE(InstallerSignature::verify(path, signature, key), expected);
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestUpdateCore)
#include "tst_updatecore.moc"
