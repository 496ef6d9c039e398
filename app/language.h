#pragma once

#include <QString>

class QTranslator;

// The interface language for a locale name such as "de_DE": the part before
// the first underscore, lower case, when it is one of "zh", "ja", "de", "fr",
// "es", "ko"; "en" otherwise.
QString languageCodeForLocale(const QString &localeName);

// languageCodeForLocale of the system locale.
QString systemLanguageCode();

// Loads ":/i18n/norvale_<code>.qm" into translator; false when there is no
// such catalogue (Chinese, the source language, has none).
bool loadTranslation(QTranslator &translator, const QString &code);
