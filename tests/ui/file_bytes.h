#pragma once

// A file's bytes as the window's tests read and write them behind its back.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

inline QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
