#pragma once

#include "store/database.h"

#include <QMainWindow>
#include <QString>
#include <QTranslator>

// The main window: the whole user interface apart from dialogs. It owns the
// user-interface thread's catalogue connection, every view and dialog, and
// the background jobs it starts; each job opens its own connection on
// dbPath.
class Norvale final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Norvale)

public:
    explicit Norvale(QWidget *parent = nullptr);
    ~Norvale() override;

    // The icon of that name in the window's current theme.
    QIcon themedIcon(const QString &name) const;
    // "models_dir" when the catalogue names one, else the folder beside the
    // executable.
    QString modelsFolder();

public slots:
    bool autoAnalysisEnabled();
    void onSwitchTheme(bool dark);
    void onSwitchLanguageCode(const QString &code, const QString &name);
    void onAutoAnalyzeToggled(bool on);

private:
    void openStore();
    QString loadLanguage();
    void seedStore(const QString &languageCode);

    // Declared first so that it is destroyed after every other member: the
    // connection is closed last.
    Database db;
    QString dbPath;
    bool isDarkTheme = true;
    QTranslator translator;
};
