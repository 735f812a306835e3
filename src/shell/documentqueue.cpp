#include "shell/documentqueue.h"

#include <QDir>
#include <QFileInfo>

namespace Shell {

QString nameExtension(const QString &fileName)
{
    const QStringList fields = fileName.split(QLatin1Char('.'));
    if (fields.size() < 2)
        return QString();
    // ".notelb" is a hidden file's whole name, not an extension.
    if (fields.size() == 2 && fileName.startsWith(QLatin1Char('.')))
        return QString();
    const QString &last = fields.last();
    return last.contains(QLatin1Char(' ')) ? QString() : last;
}

ExchangeKind exchangeKind(const QString &path)
{
    const QString extension = nameExtension(QFileInfo(path).fileName());
    const auto is = [&extension](QLatin1String known) {
        return extension.compare(known, Qt::CaseInsensitive) == 0;
    };
    if (is(QLatin1String("introlb")))
        return ExchangeKind::Intros;
    if (is(QLatin1String("notelb")))
        return ExchangeKind::Notes;
    if (is(QLatin1String("theolb")))
        return ExchangeKind::Theo;
    return ExchangeKind::None;
}

QString documentPathFromArguments(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return QString();
    // A path with blanks that reached us in pieces is put back together.
    QString path = arguments.mid(1).join(QLatin1Char(' ')).trimmed();
    const QLatin1Char quote('"');
    if (path.startsWith(quote) && path.endsWith(quote))
        path = path.size() < 2 ? QString() : path.mid(1, path.size() - 2);
    return absoluteFilePath(path);
}

QString absoluteFilePath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    // Qt reads a path that starts with ":" as one of the program's own
    // resources; a path from outside always names a file on disk.
    const QString file = path.startsWith(QLatin1Char(':')) ? QStringLiteral("./") + path : path;
    return QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(file)));
}

} // namespace Shell

bool DocumentQueue::push(const QString &path)
{
    if (path.isEmpty())
        return false;
    m_paths.enqueue(path);
    return true;
}

QString DocumentQueue::pop()
{
    return m_paths.isEmpty() ? QString() : m_paths.dequeue();
}

initTimer::initTimer(QObject *parent)
    : QTimer(parent)
{
    setInterval(kPeriodMs);
    connect(this, &QTimer::timeout, this, &initTimer::Event_Action);
}

void initTimer::setReadyCheck(std::function<bool()> isReady)
{
    m_isReady = std::move(isReady);
}

void initTimer::queue(const QString &path)
{
    if (mItems.push(path) && !isActive())
        start();
}

void initTimer::Event_Action()
{
    if (!m_isReady || !m_isReady())
        return;
    const QString path = mItems.pop();
    if (mItems.isEmpty())
        stop();
    if (!path.isEmpty())
        Q_EMIT itemDue(path);
}
