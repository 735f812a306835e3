// Imports a terms exchange file into a user database the way the program
// stores an import: every new or changed entry in one write. The kill test
// stops it with SIGKILL part-way.
//
// Usage: userdata_import_helper <database> <exchange file>
// Says on stdout, one line each: "listed <n>", then "stored <n>" once the
// entries are committed, then "done"; "error <text>" on a failure.

#include "userdata/exchangelisting.h"
#include "userdata/userdatabase.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        say(QStringLiteral("error usage: userdata_import_helper <database> <exchange file>"));
        return 2;
    }
    UserDatabase db;
    db.reportError = [](const QString &message) { say(QStringLiteral("error ") + message); };
    if (!db.open(args.at(1)))
        return 1;
    const ExchangeFile::ReadResult read = ExchangeFile::read(args.at(2), EntryKind::Theo, {});
    if (!read.ok()) {
        say(QStringLiteral("error ") + read.error);
        return 1;
    }
    const QList<ListedEntry> listed = ExchangeListing::forImport(EntryKind::Theo, read.records, db, QString());
    say(QStringLiteral("listed %1").arg(listed.size()));
    if (!ExchangeListing::store(EntryKind::Theo, listed, db))
        return 1;
    say(QStringLiteral("stored %1").arg(listed.size()));
    say(QStringLiteral("done"));
    return 0;
}
