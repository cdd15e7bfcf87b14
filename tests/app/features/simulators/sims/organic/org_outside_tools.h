#pragma once
// The outside tools of the organic checks, installed by scripts/setup.sh: a program fed lines on
// its standard input, the name-to-structure parser of libopsin-java, and Debian's python3 with
// RDKit.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "zirvel_source_dir.h"

namespace zirvel::org::outside {

// Where the organic kit's outside scripts live (same_structure.py).
inline QString organicExternalDir()
{
    return QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/organic/external");
}

// Runs `program` in `workDir` with the lines on its input; its output lines, none when it does
// not start.
inline QStringList runLines(const QString& program, const QStringList& args, const QStringList& input,
                            const QString& workDir)
{
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    p.setWorkingDirectory(workDir);
    p.start();
    if (!p.waitForStarted(10000))
        return {};
    p.write((input.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(300000);
    QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

inline QString opsinJar()
{
    if (QStandardPaths::findExecutable(QStringLiteral("java")).isEmpty())
        return {};
    const QStringList jars = QDir(QStringLiteral("/usr/share/java"))
                                 .entryList({QStringLiteral("opsin-cli*.jar")}, QDir::Files);
    return jars.isEmpty() ? QString() : QStringLiteral("/usr/share/java/") + jars.front();
}

inline bool haveRdkit()
{
    return QProcess::execute(QStringLiteral("/usr/bin/python3"),
                             {QStringLiteral("-c"), QStringLiteral("import rdkit")})
           == 0;
}

}  // namespace zirvel::org::outside
