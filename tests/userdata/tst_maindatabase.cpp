#include "damageddatabase.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "mainwindow/mainwin.h"
#include "shell/documentqueue.h"
#include "userdata/exchangefile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QString databasePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Versilo LB/LB database"));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the message boxes that come up while it lives, keeping what they said.
class MessageCatcher
{
public:
    MessageCatcher()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                messages << box->text() + QStringLiteral(" | ") + box->informativeText();
                details << box->detailedText();
                shapes.append({box->frameGeometry(), box->screen()->availableGeometry()});
                box->accept();
            }
        });
        m_timer.start();
    }
    QStringList messages;
    QStringList details;
    // The box as shown, and the room of its screen.
    QList<QPair<QRect, QRect>> shapes;

private:
    QTimer m_timer;
};

// Closes the main window and lets it go, as at the end of a run.
void closeMainWindow()
{
    mainWin::instance().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestMainDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Localization::setSystemLanguage(QStringLiteral("en"));
        QFile::remove(databasePath());
    }

    // A file that is no database is reported once, left alone, and the
    // window runs on without a connection.
    void unusableDatabaseAtOpen()
    {
        QVERIFY(QDir().mkpath(QFileInfo(databasePath()).path()));
        const QByteArray garbage = QByteArray("not a database\n").repeated(100);
        {
            QFile file(databasePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        }
        MessageCatcher catcher;
        mainWin &win = mainWin::instance();
        QCOMPARE(catcher.messages.size(), 1);
        // The file is named, then what went wrong with it.
        const QString named = txt::UserDatabase::kNotOpened().arg(QDir::toNativeSeparators(databasePath()));
        QVERIFY2(catcher.messages.first().startsWith(named + QStringLiteral("\n\nDatabase Error: 26\n\n")),
                 qPrintable(catcher.messages.first()));
        QVERIFY(catcher.messages.first().endsWith(txt::mainWin::kNoDatabase()));
        QVERIFY(!win.userDatabase.isOpen());

        // An import has nowhere to go, and says so.
        win.importExchangeFile(ExchangeKind::Theo, QStringLiteral("/nonexistent.theolb"));
        QCOMPARE(catcher.messages.size(), 2);
        QVERIFY(catcher.messages.last().startsWith(txt::mainWin::kNoDatabase()));

        closeMainWindow();
        QCOMPARE(readAll(databasePath()), garbage);
        QVERIFY(QFile::remove(databasePath()));
    }

    void damagedDatabaseAtOpen_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("lang");
        // What the details hold of SQLite's findings.
        QTest::addColumn<QString>("found");
        QTest::newRow("a hundred bad cells") << "cell offsets" << "en" << "(\\nOn tree page \\d+ cell \\d+: Offset 0 out of range [^\\n]*){99}";
        QTest::newRow("a schema entry of 1000 letters, in Bangla")
            << "long schema name" << "bn" << "^malformed database schema \\(n{1000}\\) - [^\\n]+$";
        // A user's file whose check stops part-way, in every language.
        for (const char *lang : {"en", "bn", "it"})
            QTest::addRow("a check stopped part-way, %s", lang)
                << "malformed at check" << QString::fromLatin1(lang) << "^database disk image is malformed$";
    }

    // SQLite's check of a damaged file gives a line for each bad cell, or a
    // message that quotes a schema entry however long: the box says in a few
    // lines, in the interface's language, what became of the file, and keeps
    // what SQLite found behind its details, within its screen.
    void damagedDatabaseAtOpen()
    {
        QFETCH(QString, damage);
        QFETCH(QString, lang);
        QFETCH(QString, found);
        QVERIFY(QDir().mkpath(QFileInfo(databasePath()).path()));
        QVERIFY(DamagedDatabase::make(damage, databasePath()).value_or(false));
        const QByteArray damaged = readAll(databasePath());
        const bool bangla = lang == QLatin1String("bn");
        Localization::setSystemLanguage(lang);
        Titbits::systemIsBangla = bangla;
        Titbits::systemIsItalian = lang == QLatin1String("it");
        const auto english = qScopeGuard([] {
            Localization::setSystemLanguage(QStringLiteral("en"));
            Titbits::systemIsBangla = false;
            Titbits::systemIsItalian = false;
        });
        const QString code = bangla ? lang : QString();
        // A failed row leaves neither its window nor its file to the next function.
        const auto tidy = qScopeGuard([] {
            if (mainWin::exists())
                closeMainWindow();
            QFile::remove(databasePath());
        });
        MessageCatcher catcher;
        mainWin &win = mainWin::instance();
        QCOMPARE(catcher.messages.size(), 1);
        const QString named = txt::UserDatabase::kNotOpened(code).arg(QDir::toNativeSeparators(databasePath()));
        QCOMPARE(catcher.messages.first(), named + QStringLiteral("\n\n")
                                               + UserDatabase::errorReport(11, txt::UserDatabase::kDamaged(code))
                                               + QStringLiteral(" | ") + txt::mainWin::kNoDatabase(code));
        if (bangla)
            QVERIFY(catcher.messages.first().contains(QStringLiteral("ডেটাবেস ত্রুটি: ১১")));
        // The sentence is the language's own, and SQLite's English is left to the details.
        if (lang != QLatin1String("en"))
            QVERIFY(txt::UserDatabase::kDamaged(code) != QString::fromUtf8(txt::UserDatabase::kDamaged.english));
        QVERIFY2(!catcher.messages.first().contains(QStringLiteral("malformed")), qPrintable(catcher.messages.first()));
        QVERIFY2(QRegularExpression(found).match(catcher.details.first()).hasMatch(), qPrintable(catcher.details.first()));
        const auto [box, screen] = catcher.shapes.first();
        QVERIFY2(screen.contains(box), qPrintable(QStringLiteral("a box of %1x%2 on a screen of %3x%4")
                                                      .arg(box.width()).arg(box.height())
                                                      .arg(screen.width()).arg(screen.height())));
        QVERIFY(!win.userDatabase.isOpen());
        closeMainWindow();
        QCOMPARE(readAll(databasePath()), damaged);
        QVERIFY(QFile::remove(databasePath()));
    }

    // A file that cannot be changed still shows its entries, and the user
    // learns at start that changes will not be kept.
    void readOnlyDatabaseAtOpen()
    {
        {
            MessageCatcher quiet;
            QVERIFY(mainWin::instance().userDatabase.writeDBtheo(QStringLiteral("grace"), QStringLiteral("kept")));
            closeMainWindow();
            QVERIFY(quiet.messages.isEmpty());
        }
        QVERIFY(QFile::setPermissions(databasePath(), QFileDevice::ReadOwner));
        const QByteArray stored = readAll(databasePath());

        MessageCatcher catcher;
        mainWin &win = mainWin::instance();
        const QString readOnly = txt::UserDatabase::kReadOnly().arg(QDir::toNativeSeparators(databasePath()));
        QCOMPARE(catcher.messages, QStringList{readOnly + QStringLiteral(" | ")});
        QVERIFY(win.userDatabase.isOpen());
        QCOMPARE(win.userDatabase.theolDict(), (QMap<QString, QString>{{"grace", "kept"}}));

        // A write is refused with the same words.
        QVERIFY(!win.userDatabase.writeDBtheo(QStringLiteral("grace"), QStringLiteral("changed")));
        QCOMPARE(catcher.messages.size(), 2);
        QCOMPARE(catcher.messages.last(), readOnly + QStringLiteral(" | "));
        closeMainWindow();
        QCOMPARE(readAll(databasePath()), stored);
        QVERIFY(QFile::setPermissions(databasePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(QFile::remove(databasePath()));
    }

    void openedAtStartClosedAndCompactedAtClose()
    {
        MessageCatcher catcher;
        mainWin &win = mainWin::instance();
        QVERIFY(win.userDatabase.isOpen());
        QCOMPARE(win.userDatabase.path(), databasePath());
        QVERIFY(QFile::exists(databasePath()));

        QVERIFY(win.userDatabase.writeDBnotes(QStringLiteral("মথি,১,১"), QString(300000, QLatin1Char('n'))));
        QVERIFY(win.userDatabase.deleteDBnotes(QStringLiteral("মথি,১,১")));
        QVERIFY(win.userDatabase.writeDBtheo(QStringLiteral("grace"), QStringLiteral("kept")));
        const qint64 beforeClose = QFileInfo(databasePath()).size();
        closeMainWindow();
        QVERIFY(!mainWin::exists());
        QVERIFY(QFileInfo(databasePath()).size() < beforeClose / 4);
        QVERIFY(catcher.messages.isEmpty());

        // The next start loads what the last one stored.
        QCOMPARE(mainWin::instance().userDatabase.theolDict(), (QMap<QString, QString>{{"grace", "kept"}}));
        closeMainWindow();
    }

    void importMessages()
    {
        QTemporaryDir dir;
        const QString nothingNew = dir.filePath(QStringLiteral("same.theolb"));
        const QString damaged = dir.filePath(QStringLiteral("damaged.introlb"));
        QString error;
        QVERIFY(ExchangeFile::write(nothingNew, EntryKind::Theo, {{"grace", "kept"}}, &error));
        QVERIFY(ExchangeFile::write(damaged, EntryKind::Intros, {{"3", "good"}}, &error));
        {
            // A second record, numbered beyond the introductions list.
            QFile file(damaged);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            bytes[0] = 1;
            bytes += QByteArray::fromHex("0200") + "75" + QByteArray::fromHex("01000000") + "x";
            file.seek(0);
            file.write(bytes);
        }

        MessageCatcher catcher;
        mainWin &win = mainWin::instance();
        QCOMPARE(win.userDatabase.theolDict(), (QMap<QString, QString>{{"grace", "kept"}}));
        const QByteArray stored = readAll(databasePath());

        win.importExchangeFile(ExchangeKind::Theo, nothingNew);
        win.importExchangeFile(ExchangeKind::Intros, damaged);
        win.importExchangeFile(ExchangeKind::Notes, dir.filePath(QStringLiteral("missing.notelb")));
        QCOMPARE(catcher.messages.size(), 3);
        QCOMPARE(catcher.messages.at(0), txt::mainWin::kNoImport() + QStringLiteral(" | "));
        QVERIFY(catcher.messages.at(1).startsWith(txt::mainWin::kImportFailed()));
        QVERIFY2(catcher.messages.at(1).contains(QStringLiteral("“75”")), qPrintable(catcher.messages.at(1)));
        QVERIFY(catcher.messages.at(2).startsWith(txt::mainWin::kImportFailed()));
        QVERIFY(catcher.messages.at(2).contains(QStringLiteral("missing.notelb")));

        QVERIFY(win.userDatabase.introDict().isEmpty());
        QCOMPARE(readAll(databasePath()), stored);
        closeMainWindow();
    }
};

QTEST_MAIN(TestMainDatabase)
#include "tst_maindatabase.moc"
