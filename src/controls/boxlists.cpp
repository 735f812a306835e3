#include "boxlists.h"

#include <QMessageBox>
#include <QStringList>

namespace BoxLists {

void setExplanation(QMessageBox &box, const QString &explanation)
{
    const QStringList lines = explanation.split(QLatin1Char('\n'));
    if (lines.size() <= shownLines) {
        box.setInformativeText(explanation);
        return;
    }
    box.setInformativeText((lines.first(shownLines) << QStringLiteral("…")).join(QLatin1Char('\n')));
    box.setDetailedText(explanation);
}

} // namespace BoxLists
