#pragma once

#include <QString>

class QTranslator;

// The interface language for a locale name such as "de_DE": the part before
// the first underscore, lower case, when it is one of "zh", "ja", "de", "fr",
// "es", "ko"; "en" otherwise.
QString languageCodeForLocale(const QString &localeName);

// languageCodeForLocale of the system locale, or "en" when that language has
// no catalogue compiled in (a German system would otherwise start in Chinese).
QString systemLanguageCode();

// Whether the interface can be shown in the language: Chinese (the source
// language) always; any other only when its catalogue ":/i18n/norvale_<code>.qm"
// is compiled in, which the build does only for complete catalogues.
bool languageAvailable(const QString &code);

// Loads ":/i18n/norvale_<code>.qm" into translator; false when there is no
// such catalogue (Chinese, the source language, has none).
bool loadTranslation(QTranslator &translator, const QString &code);

// Loads Qt's own catalogue for the language, which holds the texts of standard
// buttons and dialogs ("Close", "Cancel", "Yes"): from "translations/" beside
// the executable, where a Windows deployment puts it, or else from Qt's
// installed translations. Chinese takes Qt's "zh_CN" catalogue. False when
// neither place has one; the standard texts then stay English.
bool loadQtTranslation(QTranslator &translator, const QString &code);

// The text `sourceText` of the translation context `context` has in the
// language `code`: the source text itself for Chinese; from the catalogue
// compiled in for any other language, loaded once and kept; an empty text when
// there is no such catalogue or it lacks the text. User-interface thread only.
QString translationIn(const QString &code, const char *context, const char *sourceText);
