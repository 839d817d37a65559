#pragma once
// Whole files as bytes, for tests that plant a file or check what was written.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace fixture {

// Empty when the file cannot be read.
inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace fixture
