#include "filedialoglist.h"

#include "localization/language.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

#include <array>

namespace FileDialogList {

namespace {

// The columns of Qt's file system model.
enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn };

const QLocale &bangla()
{
    static const QLocale locale(QLocale::Bengali, QLocale::Bangladesh);
    return locale;
}

// In Qt's own units, 1024 apart, with the words of Qt's catalogue.
QString sizeText(qint64 bytes)
{
    if (bytes < 1024)
        return QCoreApplication::translate("QFileSystemModel", "%1 bytes").arg(bangla().toString(bytes));
    static constexpr std::array<const char *, 4> units{"%1 KB", "%1 MB", "%1 GB", "%1 TB"};
    double amount = double(bytes) / 1024;
    std::size_t unit = 0;
    for (; amount >= 1024 && unit + 1 < units.size(); ++unit)
        amount /= 1024;
    return QCoreApplication::translate("QFileSystemModel", units[unit]).arg(bangla().toString(amount, 'f', 2));
}

// A file is named by its extension, as Qt names it where the system names
// no types; a folder keeps the word Qt's catalogue gives it.
QString typeText(const QFileInfo &file)
{
    const QString suffix = file.suffix();
    return suffix.isEmpty() ? QCoreApplication::translate("QAbstractFileIconProvider", "File")
                            : QCoreApplication::translate("QFileDialog", "%1 File").arg(suffix);
}

class BanglaColumns final : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() == NameColumn)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QFileInfo file = files->fileInfo(source);
        switch (index.column()) {
        case SizeColumn:
            if (file.isFile())
                return sizeText(files->size(source));
            break;
        case TypeColumn:
            if (file.isFile())
                return typeText(file);
            break;
        case DateColumn:
            // A day and a time of 24 hours: no word of the system's locale.
            return bangla().toString(files->lastModified(source), QStringLiteral("dd/MM/yyyy HH:mm"));
        default:
            break;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

void followInterfaceLanguage(QFileDialog &dialog)
{
    if (!Titbits::banglaInUse())
        return;
    dialog.setProxyModel(new BanglaColumns(&dialog));
    // Qt sizes the columns for its own short English: the Bangla words would
    // be cut to "২....ইট". The detail view is the dialog's only tree.
    if (auto *details = dialog.findChild<QTreeView *>()) {
        for (int column : {SizeColumn, TypeColumn, DateColumn})
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

QString chosenFile(QFileDialog &dialog)
{
    followInterfaceLanguage(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace FileDialogList
