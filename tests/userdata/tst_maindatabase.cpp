#include "damageddatabase.h"
#include "localization/catalogue.h"
#include "localization/localizedtext.h"
#include "mainwindow/mainwin.h"
#include "shell/documentqueue.h"
#include "userdata/exchangefile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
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
                heights.append({box->frameGeometry().height(), box->screen()->availableGeometry().height()});
                box->accept();
            }
        });
        m_timer.start();
    }
    QStringList messages;
    QStringList details;
    // The box's height as shown, and its screen's.
    QList<QPair<int, int>> heights;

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

    // SQLite's check of a damaged file gives a line for each bad cell: the
    // box says in a few lines what became of the file, and keeps the list
    // behind its details, within its screen however long the list.
    void damagedDatabaseAtOpen()
    {
        QVERIFY(QDir().mkpath(QFileInfo(databasePath()).path()));
        QVERIFY(DamagedDatabase::cellOffsetsZeroed(databasePath()));
        const QByteArray damaged = readAll(databasePath());
        MessageCatcher catcher;
        mainWin &win = mainWin::instance();
        QCOMPARE(catcher.messages.size(), 1);
        const QString named = txt::UserDatabase::kNotOpened().arg(QDir::toNativeSeparators(databasePath()));
        QCOMPARE(catcher.messages.first(), named + QStringLiteral("\n\nDatabase Error: 11\n\n")
                                               + txt::UserDatabase::kDamaged() + QStringLiteral(" | ")
                                               + txt::mainWin::kNoDatabase());
        QVERIFY2(catcher.details.first().count(QStringLiteral("Offset 0 out of range")) >= 99,
                 qPrintable(catcher.details.first()));
        const auto [box, screen] = catcher.heights.first();
        QVERIFY2(box <= screen, qPrintable(QStringLiteral("%1 px tall on a screen of %2").arg(box).arg(screen)));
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
