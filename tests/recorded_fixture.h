#pragma once
// Fixtures recorded from the program can be recorded again. With
// STROVIC_RECORD_FIXTURES=1 in the environment a test that compares its
// outcome with a recorded fixture also writes that outcome, in the
// fixture's own form, to "<fixture>.actual" beside it, to diff and copy
// over the fixture once every change is the one intended. The test still
// fails where the two differ, and prints every difference.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace rf {

inline bool recording()
{
    return qEnvironmentVariable("STROVIC_RECORD_FIXTURES") == QLatin1String("1");
}

// Writes `outcome` beside `fixture` while recording; nothing otherwise.
inline void recordBeside(const QString &fixture, const QByteArray &outcome)
{
    if (!recording())
        return;
    QFile actual(fixture + QStringLiteral(".actual"));
    QVERIFY2(actual.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(actual.fileName()));
    QCOMPARE(actual.write(outcome), qint64(outcome.size()));
    qInfo("outcome recorded in %s", qPrintable(actual.fileName()));
}

} // namespace rf
