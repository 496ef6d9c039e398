/*
 * Starts the program: names the application, creates its data folder, installs the log handler,
 * sets the look, then shows the main window and runs the event loop until exit.
 */
#include "app/datafolder.h"
#include "app/logging.h"
#include "app/theme.h"
#include "app/titlebarfilter.h"
#include "mainwindow/norvale.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Norvale"));
    QCoreApplication::setApplicationName(QStringLiteral("Norvale"));
    QDir().mkpath(dataFolder());
    qInstallMessageHandler(logMessageHandler);

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Norvale/assets/app.ico")));
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setStyle(QStringLiteral("Fusion"));
    applyTheme(true);
    app.installEventFilter(new TitleBarFilter(&app));

    // Declared after app, so it is destroyed first, while the application object still exists.
    Norvale window;
    window.show();
    return app.exec();
}
