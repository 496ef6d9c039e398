/*
 * Reads stored setting texts so that any text, even a damaged one, gives a usable value.
 */
#include "app/settings.h"

#include <algorithm>

bool settingFlagIsOn(const QString &value)
{
    return value != QLatin1String("0");
}

int viewModeFromSetting(const QString &value)
{
    bool ok = false;
    const qlonglong mode = value.toLongLong(&ok);
    if (!ok)
        return 0;
    // Clamped before the narrowing to int: "7" gives 3, "-2" gives 0.
    return int(std::clamp<qlonglong>(mode, 0, 3));
}
