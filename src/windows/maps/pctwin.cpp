#include "pctwin.h"

#include "picturefit.h"

#include "controls/fieldbuttons.h"
#include "fileio/saferead.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/listbox.h"
#include "pagekit/mapdrawing.h"
#include "refwindows/refswindows.h"
#include "settings/folders.h"
#include "settings/settings.h"
#include "shell/windowhelpers.h"
#include "typefaces/families.h"
#include "windowkit/screens.h"
#include "windowkit/windowrequests.h"
#include "controls/boxlists.h"
#include "controls/filedialoglist.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QCoreApplication>
#include <QFuture>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPromise>
#include <QPushButton>
#include <QScreen>
#include <QThreadPool>

#include <memory>

namespace {

// A user's picture larger than this is not read.
constexpr qint64 maxPictureBytes = 200 * 1024 * 1024;

QString pictureLanguage()
{
    return Titbits::interfaceLanguage();
}

QString builtInPath(int row)
{
    const QString file = PictureFit::builtInFiles().value(row);
    return row <= 4 ? QStringLiteral(":/maps/") + MapPictures::fileOf(file) + QStringLiteral(".svg")
                    : QStringLiteral(":/pictures/") + file + QStringLiteral(".svg");
}

// A built-in picture's own size, from its file once per run: reading the
// file is quick, drawing it is not.
QSize builtInOwnSize(int row)
{
    static QHash<int, QSize> sizes;
    const auto found = sizes.constFind(row);
    if (found != sizes.constEnd())
        return *found;
    const QSize own = MapPictures::ownSize(builtInPath(row));
    sizes.insert(row, own);
    return own;
}

// The built-in pictures drawn so far, each at the size the window shows it
// at on a screen of that available size: drawing the whole map at its own
// size and scaling it down cost a pause at every opening.
using DrawnKey = std::pair<int, std::pair<int, int>>;

DrawnKey drawnKey(int row)
{
    const QSize available = Titbits::availableArea().size();
    return {row, {available.width(), available.height()}};
}

QHash<DrawnKey, QImage> &drawnPictures()
{
    static QHash<DrawnKey, QImage> drawn;
    return drawn;
}

// The built-in pictures being drawn on another thread, by the same key. They
// belong to the run, not to a window: a window closed and opened again while
// one is drawn waits for that drawing instead of starting another.
QSet<DrawnKey> &beingDrawn()
{
    static QSet<DrawnKey> drawing;
    return drawing;
}

QSize shownSize(int row)
{
    return PictureFit::fit(builtInOwnSize(row), Titbits::availableArea().size()).picture;
}

// Reads nothing but its arguments, so that it can run away from the window's
// thread.
QImage drawBuiltIn(const QString &path, QSize size, bool smoothAlways)
{
    // Drawn on white, the picture is opaque: kept so, the window copies it
    // to the screen instead of blending every pixel.
    return MapPictures::drawAt(path, [size](QSize) { return size; }, smoothAlways).convertToFormat(QImage::Format_RGB32);
}

// A file of the user's folder as a picture: only a regular file is read, so
// a pipe or a device there cannot hang the list.
QImage userPicture(const QString &path)
{
    const FileIO::ReadResult read = FileIO::readRegularFile(path, maxPictureBytes);
    if (!read.ok())
        return QImage();
    return QImage::fromData(read.data);
}

QStringList pictureFilters()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return patterns;
}

QString choosePicture(QWidget *parent)
{
    QFileDialog dialog(parent, parent->windowTitle(), QDir::homePath(), pictureFilters().join(QLatin1Char(' ')));
    dialog.setFileMode(QFileDialog::ExistingFile);
    return FileDialogList::chosenFile(dialog);
}

} // namespace

pctWin::pctWin()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("pctWin"));
    resize(786, 484);
    const bool bangla = Titbits::banglaInUse();

    Listbox1 = new ListBox(this);
    Listbox1->setObjectName(QStringLiteral("Listbox1"));
    Listbox1->setColumnCount(1);
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Listbox1->setAccessibleName(Localization::plainCaption(txt::Titbits::kPict(pictureLanguage())));
    if (bangla) {
        QFont font(Titbits::banglaFamily());
        font.setPixelSize(17); // in rows 22 pixels high
        Listbox1->setFont(font);
        Listbox1->setDefaultRowHeight(22);
    }
    Listbox1->CellBackgroundPaint = [](QPainter &g, int, int, const QRect &cell) {
        if (Titbits::darkAppearance())
            g.fillRect(cell, QColor(0x24292F));
        return false;
    };
    connect(Listbox1, &QTreeWidget::itemSelectionChanged, this, &pctWin::Listbox1_Change);

    Canvas1 = new QLabel(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Canvas3 = new QWidget(this);
    Canvas3->setAutoFillBackground(true);
    QPalette black = Canvas3->palette();
    black.setColor(QPalette::Window, Qt::black);
    Canvas3->setPalette(black);

    pctAdd = new addCanvas(this);
    pctAdd->isPlus = true;
    pctRemove = new addCanvas(this);
    pctRemove->setEnabled(false);
    // A release on the button's edge counts as outside.
    connect(pctAdd, &CanvasButton::mouseUp, this, [this](int x, int y) {
        if (x > 0 && x < pctAdd->width() && y > 0 && y < pctAdd->height())
            pctAdd_MouseUp();
    });
    connect(pctRemove, &CanvasButton::mouseUp, this, [this](int x, int y) {
        if (x > 0 && x < pctRemove->width() && y > 0 && y < pctRemove->height())
            pctRemove_MouseUp();
    });
    QString title = txt::Titbits::kPict(pictureLanguage());
    title.replace(title.indexOf(QLatin1String("&&")), 2, QStringLiteral("&"));
    setWindowTitle(title);
}

void pctWin::serve()
{
    WindowRequests::serve<WindowRequest::Maps>(&pctWin::open);
}

void pctWin::open(const QString &mapName)
{
    const bool fromMenu = mapName.isEmpty();
    const bool existed = exists();
    pctWin &window = instance();
    if (!existed)
        window.Event_Open(fromMenu);
    if (!fromMenu)
        window.AddCustom(std::max(PictureFit::mapRow(mapName), 0));
    Titbits::bringForward(&window);
}

QString pctWin::userFolder()
{
    const QString folder = Folders::dataFolder() + QStringLiteral("/userPct");
    QDir().mkpath(folder);
    return folder;
}

void pctWin::Event_Open(bool fromMenu)
{
    Settings::set<PrefsField::pictLeft>(8);
    Titbits::moveContent(this, QPoint(8, Titbits::pictTop));
    if (fromMenu) {
        AddCustom(0);
        Listbox1->setFocus();
    }
    Titbits::resetBounds(this);
    utmostTop = geometry().y();
}

void pctWin::AddCustom(int row)
{
    deleting = true;
    Listbox1->clear();
    const QStringList labels = txt::pctWin::kPicts(pictureLanguage()).split(QLatin1Char('\n'));
    for (int i = 0; i < 8; ++i)
        Listbox1->AddRow(labels.value(i));
    const QDir folder(userFolder());
    // Unsorted, as the folder lists them; hidden files, folders and anything
    // but a regular file that reads as a picture are passed over.
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (entry.isHidden() || !entry.isFile() || userPicture(entry.filePath()).isNull())
            continue;
        QTreeWidgetItem *item = Listbox1->AddRow(PictureFit::userLabel(entry.fileName()));
        item->setData(0, Qt::UserRole, entry.filePath());
    }
    deleting = false;
    selectRow(row);
}

void pctWin::selectRow(int row)
{
    QTreeWidgetItem *item = Listbox1->topLevelItem(std::clamp(row, 0, Listbox1->topLevelItemCount() - 1));
    // Qt says nothing when the row was selected already; the picture is shown all the same.
    if (item->isSelected())
        Listbox1_Change();
    else
        Listbox1->setCurrentItem(item);
}

pctWin::Picture pctWin::pictureOf(int row) const
{
    if (row < 0)
        return {};
    if (row < 8) {
        const QSize own = builtInOwnSize(row);
        if (own.isEmpty())
            return {};
        const DrawnKey key = drawnKey(row);
        if (!drawnPictures().contains(key))
            drawnPictures().insert(key, drawBuiltIn(builtInPath(row), shownSize(row), row > 4));
        return {drawnPictures().value(key), own};
    }
    const QTreeWidgetItem *item = Listbox1->topLevelItem(row);
    const QImage image = item ? userPicture(item->data(0, Qt::UserRole).toString()) : QImage();
    return {image, image.size()};
}

void pctWin::Listbox1_Change()
{
    if (deleting || Listbox1->topLevelItemCount() == 0)
        return;
    const QList<QTreeWidgetItem *> selected = Listbox1->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = Listbox1->indexOfTopLevelItem(selected.first());
    pctRemove->setEnabled(row > 7);
    // A built-in picture not drawn yet is drawn on another thread: the
    // window takes the picture's size now, and a large window's first
    // showing and the drawing do not add up to one long pause.
    if (row < 8 && !builtInOwnSize(row).isEmpty() && !drawnPictures().contains(drawnKey(row))) {
        fitTo(builtInOwnSize(row));
        Canvas1->clear();
        drawAside(row);
        return;
    }
    const Picture picture = pictureOf(row);
    if (picture.image.isNull()) {
        // Once: when row 0 itself cannot be shown, the picture area stays empty.
        if (showingFallback || row == 0) {
            Canvas1->clear();
            return;
        }
        message(txt::pctWin::kNoPct(Titbits::banglaInterface ? QStringLiteral("bn") : QString()));
        showingFallback = true;
        selectRow(0);
        showingFallback = false;
        return;
    }
    showPicture(picture);
}

void pctWin::drawAside(int row)
{
    const DrawnKey key = drawnKey(row);
    // Asked again while it is drawn (the row chosen again, or the window
    // opened again), it is shown when done.
    if (beingDrawn().contains(key))
        return;
    beingDrawn().insert(key);
    auto promise = std::make_shared<QPromise<QImage>>();
    QFuture<QImage> drawn = promise->future();
    QThreadPool::globalInstance()->start(
        [promise, path = builtInPath(row), size = shownSize(row), smoothAlways = row > 4] {
            promise->start();
            promise->addResult(drawBuiltIn(path, size, smoothAlways));
            promise->finish();
        });
    // The application receives the picture, not the window: the window may
    // close before the picture is done, and Qt asserts (and in a release
    // build drops the result) when the object a continuation runs in is gone
    // by the time its future ends. The picture is kept all the same, and
    // shown by whichever window is open then.
    drawn.then(QCoreApplication::instance(), [key](const QImage &image) {
        beingDrawn().remove(key);
        drawnPictures().insert(key, image);
        pctWin *window = existing();
        if (!window)
            return;
        // Shown if its row is still the one chosen, on the same screen.
        const QList<QTreeWidgetItem *> selected = window->Listbox1->selectedItems();
        if (!selected.isEmpty() && window->Listbox1->indexOfTopLevelItem(selected.first()) == key.first
            && drawnKey(key.first) == key)
            window->Listbox1_Change();
    });
}

void pctWin::showPicture(const Picture &given)
{
    const QImage picture =
        given.image.hasAlphaChannel() || given.image.format() == QImage::Format_RGB32
        ? given.image
        : given.image.convertToFormat(QImage::Format_ARGB32);
    const QSize size = fitTo(given.own);
    const QImage shown = picture.size() != size
        ? picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        : picture;
    Canvas1->setPixmap(QPixmap::fromImage(shown));
}

QSize pctWin::fitTo(QSize own)
{
    const PictureFit::Fit fit = PictureFit::fit(own, Titbits::availableArea().size());
    newW = fit.windowWidth;
    newH = fit.windowHeight;
    Canvas1->setGeometry(PictureFit::listWidth, fit.pictureTop, fit.picture.width(), fit.picture.height());
    Canvas3->setGeometry(PictureFit::listWidth, 0, 1, newH);
    Listbox1->setGeometry(0, -1, PictureFit::listWidth, newH - 17);
    pctAdd->setGeometry(7, newH - 18, 11, 11);
    pctRemove->setGeometry(28, newH - 18, 11, 11);
    setMinimumSize(0, 0);
    setMaximumSize(32000, 32000);
    setFixedSize(newW, newH);
    Titbits::moveContent(this, QPoint(8, utmostTop));
    return fit.picture;
}

bool pctWin::addPicture(const QString &path)
{
    const QString target = QDir(userFolder()).filePath(QFileInfo(path).fileName());
    if (QFileInfo::exists(target) || !QFile::copy(path, target)) {
        message(txt::pctWin::kCopyWrong());
        return false;
    }
    AddCustom(0);
    return true;
}

void pctWin::pctAdd_MouseUp()
{
    userFolder();
    const QString path = chooseFile ? chooseFile(this) : choosePicture(this);
    if (!path.isEmpty())
        addPicture(path);
}

void pctWin::pctRemove_MouseUp()
{
    const QList<QTreeWidgetItem *> selected = Listbox1->selectedItems();
    if (!selected.isEmpty())
        deleteItem(Listbox1->indexOfTopLevelItem(selected.first()));
}

void pctWin::deleteItem(int row)
{
    QTreeWidgetItem *item = Listbox1->topLevelItem(row);
    if (row < 8 || !item)
        return;
    bool confirmed = false;
    if (confirmDelete) {
        confirmed = confirmDelete(this);
    } else {
        const QString lang = pictureLanguage();
        BoxLists::Box box(QMessageBox::Warning, txt::Titbits::kDeleteMsg(lang), QMessageBox::NoButton, this);
        box.setWindowModality(Qt::WindowModal);
        box.setInformativeText(txt::Titbits::kDeleteExpl(lang));
        QPushButton *yes = box.addButton(txt::Titbits::kDeleteStr(lang), QMessageBox::AcceptRole);
        QPushButton *cancel = box.addButton(QMessageBox::Cancel);
        if (Titbits::banglaInUse())
            cancel->setText(QStringLiteral("বাতিল"));
        box.exec();
        confirmed = box.clickedButton() == yes;
    }
    if (!confirmed)
        return;
    const QString path = item->data(0, Qt::UserRole).toString();
    if (!QFileInfo::exists(path))
        return;
    if (!QFile::remove(path)) {
        message(txt::pctWin::kNoDelete(pictureLanguage()));
        return;
    }
    deleting = true;
    delete Listbox1->takeTopLevelItem(row);
    deleting = false;
    selectRow(row - 1);
}

void pctWin::message(const QString &text)
{
    if (tell) {
        tell(this, text);
        return;
    }
    BoxLists::Box box(QMessageBox::Information, text, QMessageBox::Ok, this);
    box.setWindowModality(Qt::WindowModal);
    box.exec();
}

void pctWin::closeEvent(QCloseEvent *event)
{
    Settings::set<PrefsField::pictTop>(geometry().y());
    Settings::set<PrefsField::pictLeft>(geometry().x());
    event->accept();
}
