/*
 * Collects the overview's figures and delivers them through ready(), at once for a catalogue
 * without a file path and otherwise through m_read, on a connection of its own.
 */
#include "views/dashboardloader.h"

namespace {

DashboardFigures readOnOwnConnection(const QString &path)
{
    Database db;
    if (!db.open(path)) {
        qWarning("Overview: cannot open the catalogue %s: %s", qUtf8Printable(path), qUtf8Printable(db.lastError()));
        // A failed open yields default figures, so zeros and empty lists.
        return {};
    }
    return DashboardLoader::read(db);
}

} // namespace

DashboardLoader::DashboardLoader(QObject *parent)
    : QObject(parent)
    , m_read(this, [this](const DashboardFigures &figures) { emit ready(figures); })
{
}

DashboardFigures DashboardLoader::read(Database &db)
{
    DashboardFigures f;
    f.stats = db.libraryStats();
    f.types = db.topExtensionsBySize(8);
    f.labels = db.topAiLabels(8);
    f.duplicates = db.duplicateFigures();
    f.tagCount = db.listTags().size();
    f.largest = db.largestFiles();
    return f;
}

void DashboardLoader::request(Database *db)
{
    const QString path = db->filePath();
    if (path.isEmpty()) {
        emit ready(read(*db));
        return;
    }
    // Captures the path by value, so the read never touches the caller's Database.
    m_read.request([path] { return readOnOwnConnection(path); });
}

bool DashboardLoader::isBusy() const
{
    return m_read.isBusy();
}
