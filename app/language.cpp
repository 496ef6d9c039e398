#include "app/language.h"

#include <QLocale>
#include <QStringList>
#include <QTranslator>

QString languageCodeForLocale(const QString &localeName)
{
    static const QStringList known = {QStringLiteral("zh"), QStringLiteral("ja"),
                                      QStringLiteral("de"), QStringLiteral("fr"),
                                      QStringLiteral("es"), QStringLiteral("ko")};
    const QString code = localeName.section(QLatin1Char('_'), 0, 0).toLower();
    return known.contains(code) ? code : QStringLiteral("en");
}

QString systemLanguageCode()
{
    return languageCodeForLocale(QLocale::system().name());
}

bool loadTranslation(QTranslator &translator, const QString &code)
{
    if (code.isEmpty())
        return false;
    return translator.load(QStringLiteral(":/i18n/norvale_%1.qm").arg(code));
}
