/*
 * Turns each Qt message into one line and sends it to the log file, then to the debugger output
 * and, if fatal, to standard error before the process ends. Formatting and the question for the
 * data folder come before the lock; only the output is serialised.
 */
#include "app/logging.h"

#include "app/datafolder.h"
#include "platform/debugoutput.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <cstdlib>

namespace {

QMutex logMutex;

QString levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("DEBUG");
    case QtWarningMsg:
        return QStringLiteral("WARN");
    case QtCriticalMsg:
        return QStringLiteral("CRIT");
    case QtFatalMsg:
        return QStringLiteral("FATAL");
    case QtInfoMsg:
        break;
    }
    return QStringLiteral("INFO");
}

} // namespace

QString formatLogLine(QtMsgType type, const QMessageLogContext &context, const QString &message,
                      const QDateTime &localTime)
{
    // The three-argument arg() replaces all the places in one pass, so a "%1" inside the message
    // text stays as it is.
    QString line = QStringLiteral("[%1] %2: %3")
                       .arg(localTime.toString(QStringLiteral("MM-dd hh:mm:ss.zzz")),
                            levelName(type), message);
    if (type == QtFatalMsg && context.file && *context.file)
        line += QStringLiteral(" (%1:%2)").arg(QString::fromUtf8(context.file)).arg(context.line);
    return line;
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString line = formatLogLine(type, context, message, QDateTime::currentDateTime());
    // Asked before logMutex is taken, so that the data folder's own mutex is not acquired while
    // this one is held.
    const QString logPath = dataFolder() + QStringLiteral("/norvale.log");

    QMutexLocker lock(&logMutex);
    QFile file(logPath);
    // When the file cannot be opened the line is missing from it, but still reaches the debugger
    // output.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        file.write(line.toUtf8());
        file.write("\n");
        file.close();
    }
    platform::writeDebuggerOutput(reinterpret_cast<const char16_t *>(line.utf16()));
    platform::writeDebuggerOutput(u"\n");

    // The lock is still held here, so no other thread adds a line after the fatal one. The flush
    // is needed because abort() need not write out buffered output.
    if (type == QtFatalMsg) {
        const QByteArray local = line.toLocal8Bit();
        std::fwrite(local.constData(), 1, size_t(local.size()), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
        std::abort();
    }
}
