/*
 * Divides by 1024 until the value fits its unit, with one decimal from KB up; counts below 1024,
 * negatives included, stay whole bytes.
 */
#include "views/formatsize.h"

QString formatSize(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 B").arg(bytes);

    static const char *const units[] = {"B", "KB", "MB", "GB", "TB", "PB"};
    double value = double(bytes);
    int step = 0;
    while (value >= 1024.0 && step < 5) {
        value /= 1024.0;
        ++step;
    }
    return QStringLiteral("%1 %2").arg(value, 0, 'f', 1).arg(QLatin1String(units[step]));
}
