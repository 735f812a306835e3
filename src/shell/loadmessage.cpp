/*
 * Puts the load result in a parentless modal box, blocking the caller until it is closed; failures
 * get a fixed lead-in.
 */
#include "loadmessage.h"

#include <QMessageBox>

namespace Shell {

void showLoadMessage(bool loaded, const QString &text)
{
    const QString title = QStringLiteral("Versilo LB");
    if (loaded)
        QMessageBox::information(nullptr, title, text);
    else
        QMessageBox::critical(nullptr, title, QStringLiteral("The Bible text could not be loaded.\n\n%1").arg(text));
}

} // namespace Shell
