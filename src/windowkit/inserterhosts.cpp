/*
 * Hosts join one shared list when constructed and leave it when destroyed; the lookups walk it in
 * construction order, so the earliest match wins.
 */
#include "inserterhosts.h"

#include <QLineEdit>

BanglaInserterHost::BanglaInserterHost()
{
    hosts().append(this);
}

BanglaInserterHost::~BanglaInserterHost()
{
    hosts().removeOne(this);
}

QList<BanglaInserterHost *> &BanglaInserterHost::hosts()
{
    // Built on first use, so the list exists before the first host joins it.
    static QList<BanglaInserterHost *> list;
    return list;
}

bool BanglaInserterHost::singleWordHostOpen()
{
    for (const BanglaInserterHost *host : hosts()) {
        if (host->singleWordHost() && host->inserterField()->window()->isVisible())
            return true;
    }
    return false;
}

BanglaInserterHost *BanglaInserterHost::current()
{
    for (BanglaInserterHost *host : hosts()) {
        if (host->singleWordHost() && host->inserterField()->window()->isVisible())
            return host;
    }
    // A second pass, so that an open single-word host wins even when it was constructed after a
    // list host that takes words.
    for (BanglaInserterHost *host : hosts()) {
        if (!host->singleWordHost() && host->takesInserterWords())
            return host;
    }
    return nullptr;
}

bool BanglaInserterHost::serves(const QWidget *window)
{
    if (!window)
        return false;
    for (const BanglaInserterHost *host : hosts()) {
        if (host->inserterField()->window() == window)
            return true;
    }
    return false;
}
