/*
 * Leads from a locale name to translated texts: the name is reduced to a language code, the code
 * gives a resource path, and the catalogue there is loaded into a QTranslator. Chinese is the
 * language of the source texts and is answered before any catalogue lookup. The load functions
 * only fill the translator they are given; installing it is left to the caller.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <memory>

QString languageCodeForLocale(const QString &localeName)
{
    static const QStringList known = {QStringLiteral("zh"), QStringLiteral("ja"),
                                      QStringLiteral("de"), QStringLiteral("fr"),
                                      QStringLiteral("es"), QStringLiteral("ko")};
    // "de_DE" gives "de"; "pt_BR" gives "pt", which is not in the list, and so "en". A name
    // without an underscore is taken whole.
    const QString code = localeName.section(QLatin1Char('_'), 0, 0).toLower();
    return known.contains(code) ? code : QStringLiteral("en");
}

namespace {

QString cataloguePath(const QString &code)
{
    return QStringLiteral(":/i18n/norvale_%1.qm").arg(code);
}

} // namespace

QString systemLanguageCode()
{
    const QString code = languageCodeForLocale(QLocale::system().name());
    return languageAvailable(code) ? code : QStringLiteral("en");
}

bool languageAvailable(const QString &code)
{
    if (code == QLatin1String("zh"))
        return true;
    return !code.isEmpty() && QFile::exists(cataloguePath(code));
}

bool loadTranslation(QTranslator &translator, const QString &code)
{
    if (code.isEmpty())
        return false;
    return translator.load(cataloguePath(code));
}

bool loadQtTranslation(QTranslator &translator, const QString &code)
{
    if (code.isEmpty())
        return false;
    // "de" asks for "qtbase_de", "zh" for "qtbase_zh_CN". QTranslator::load adds ".qm" itself.
    const QString name = QStringLiteral("qtbase_%1")
                             .arg(code == QLatin1String("zh") ? QStringLiteral("zh_CN") : code);
    const QStringList folders = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
    };
    for (const QString &folder : folders) {
        if (translator.load(name, folder))
            return true;
    }
    return false;
}

QString translationIn(const QString &code, const char *context, const char *sourceText)
{
    if (code == QLatin1String("zh"))
        return QString::fromUtf8(sourceText);
    // A catalogue that fails to load is kept as null, so it is tried once.
    static QHash<QString, std::shared_ptr<QTranslator>> catalogues;
    // The hash has no lock, which is why calls must stay on one thread.
    auto it = catalogues.find(code);
    if (it == catalogues.end()) {
        auto translator = std::make_shared<QTranslator>();
        it = catalogues.insert(code, loadTranslation(*translator, code) ? translator : nullptr);
    }
    // A null entry and a text the catalogue lacks both end as an empty string, so a caller cannot
    // tell them apart.
    return *it ? (*it)->translate(context, sourceText) : QString();
}
