#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// One log line without its line feed: "[MM-dd hh:mm:ss.zzz] LEVEL: text", and
// for a fatal message whose context names a source file " (file:line)".
QString formatLogLine(QtMsgType type, const QMessageLogContext &context, const QString &message,
                      const QDateTime &localTime);

// The process-wide message handler: appends the line to "norvale.log" in the
// data folder (opened and closed per line, so the file can be moved or
// deleted while the program runs), passes it to the debugger output and, for
// a fatal message, writes it to standard error and aborts. Safe from any
// thread: one mutex keeps the lines of concurrent messages whole.
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
