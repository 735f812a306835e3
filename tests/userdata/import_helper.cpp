// Imports a terms exchange file into a user database the way the program
// stores an import: every new or changed entry in one write. The kill test
// stops it with SIGKILL part-way.
//
// Usage: userdata_import_helper <database> <exchange file>
// Says on stdout, one line each: "listed <n>", then "stored <n>" once the
// entries are committed, then "done"; "error <text>" on a failure.
//
// Usage: userdata_import_helper <database> --edit save|intro|delete|clear
// Does what the editor does, one action after another, each as the editor
// stores it: saves the terms (or the introductions) one by one, deletes the
// terms one by one, or clears the terms and compacts the file. Says "listed
// <n>" when it starts, "committed <i>" after each action, then "done".

#include "killtexts.h"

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
bool edit(UserDatabase &db, const QString &operation)
{
    const int count = operation == QLatin1String("intro") ? UserDatabase::introCount
        : operation == QLatin1String("clear")             ? 1
                                                          : KillTexts::termCount;
    say(QStringLiteral("listed %1").arg(count));
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        if (operation == QLatin1String("save"))
            ok = db.writeDBtheo(KillTexts::termKey(i), KillTexts::text(i));
        else if (operation == QLatin1String("intro"))
            ok = db.writeDBintros(i, KillTexts::text(i));
        else if (operation == QLatin1String("delete"))
            ok = db.deleteDBtheo(KillTexts::termKey(i));
        else if (operation == QLatin1String("clear"))
            ok = db.clearDBtheo();
        else
            say(QStringLiteral("error unknown operation ") + operation);
        if (!ok)
            return false;
        say(QStringLiteral("committed %1").arg(i));
    }
    // The editor compacts the file at once after clearing a table.
    if (operation == QLatin1String("clear") && !db.compactNow())
        return false;
    say(QStringLiteral("done"));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 4) {
        say(QStringLiteral("error usage: userdata_import_helper <database> <exchange file>"));
        return 2;
    }
    UserDatabase db;
    db.reportError = [](const QString &message) { say(QStringLiteral("error ") + message); };
    if (!db.open(args.at(1)))
        return 1;
    if (args.at(2) == QLatin1String("--edit") && args.size() == 4)
        return edit(db, args.at(3)) ? 0 : 1;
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
