#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The kinds of files the open and save dialogs offer. A dialog is told which
// files to show by naming file types, several joined by ";".
struct FileType
{
    QString name;
    QString extensions; // several joined by ";", with or without the leading dot
    QString typeIdentifier;
    QString conformsTo;
    QString macType;
    QString macCreator;
    QString mimeType;
    bool imported = false;

    // The extensions without dots, e.g. {"jpeg", "jpg"}.
    QStringList extensionList() const;
    // A file whose name ends in a dot and one of the extensions, ignoring case.
    bool matches(const QString &fileName) const;
};

namespace FileTypes1 {
const FileType &VersiloTheo();
const FileType &VersiloNotes();
const FileType &VersiloIntrod();
const FileType &txtText();
const QList<FileType> &list();
} // namespace FileTypes1

namespace FileTypesImage {
const FileType &ImageJpeg();
const FileType &ImagePng();
const FileType &ImageTiff();
const FileType &ImageXBmp();
const QList<FileType> &list();
QString All();
} // namespace FileTypesImage

namespace FileTypes {
// The name filters of a file dialog for a filter of type names joined by ";":
// one entry per named type ("biblNote (*.notelb)"); unknown names are skipped.
QStringList nameFilters(const QString &typeNames);
} // namespace FileTypes
