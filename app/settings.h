#pragma once

#include <QString>

// The application's settings: rows of the catalogue's meta table, all text.
// Each key is listed here with the default that applies when its row is
// missing (or when there is no catalogue).
namespace settings {

// "zh", "en", "ja", "de", "fr", "es", "ko". Missing at the first start: the
// system language is stored; the language menu compares against "en".
inline constexpr char kLanguage[] = "language";
inline constexpr char kLanguageSwitchDefault[] = "en";

// "light" or "dark"; anything other than "light" is dark.
inline constexpr char kTheme[] = "theme";
inline constexpr char kThemeDefault[] = "dark";

// File-list mode 0 details, 1 medium, 2 large, 3 extra-large icons.
inline constexpr char kViewMode[] = "view_mode";
inline constexpr char kViewModeDefault[] = "0";

// Base64 (Latin-1 text) of the splitters' saved states; empty keeps the
// initial sizes.
inline constexpr char kNavSplitterState[] = "nav_splitter_state";
inline constexpr char kRootSplitterState[] = "root_splitter_state";

// "1" or "0"; anything other than "0" is enabled.
inline constexpr char kMonitorEnabled[] = "monitor_enabled";
inline constexpr char kMonitorEnabledDefault[] = "1";
inline constexpr char kAutoAnalyze[] = "auto_analyze";
inline constexpr char kAutoAnalyzeDefault[] = "1";

// Absolute folder of the recognition models; default: application
// directory + "/models". Nothing in the program writes it.
inline constexpr char kModelsDir[] = "models_dir";

// "analysis_threads" (threads of each network session of a content
// analysis) is read by the analysis itself: analysis/analysisthreads.h.

// "1" once the one-time rule run at the first start has happened.
inline constexpr char kHierarchyRulesApplied[] = "hierarchy_rules_applied";

} // namespace settings

// A stored "1"/"0" flag: anything other than "0" is on.
bool settingFlagIsOn(const QString &value);

// A stored view mode: a decimal integer clamped to 0 … 3; anything that is
// not a number is 0.
int viewModeFromSetting(const QString &value);
