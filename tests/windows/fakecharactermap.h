#pragma once

#include <QFile>
#include <QTemporaryDir>

// The desktop's character map, standing in a folder of its own that is put
// first on PATH while it lives: it leaves a mark when it is started.
class FakeCharacterMap
{
public:
    FakeCharacterMap()
        : m_path(qgetenv("PATH"))
    {
        QFile program(m_bin.filePath(QStringLiteral("gucharmap")));
        if (program.open(QIODevice::WriteOnly)) {
            program.write("#!/bin/sh\n: > '" + QFile::encodeName(marker()) + "'\n");
            program.close();
            program.setPermissions(program.permissions() | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(m_bin.path()));
    }
    ~FakeCharacterMap() { qputenv("PATH", m_path); }
    FakeCharacterMap(const FakeCharacterMap &) = delete;
    FakeCharacterMap &operator=(const FakeCharacterMap &) = delete;

    QString marker() const { return m_bin.filePath(QStringLiteral("started")); }
    bool started() const { return QFile::exists(marker()); }

private:
    QTemporaryDir m_bin;
    QByteArray m_path;
};
