#include "views/dashboardloader.h"

#include <QtConcurrent>

namespace {

DashboardFigures readOnOwnConnection(const QString &path)
{
    Database db;
    if (!db.open(path)) {
        qWarning("Overview: cannot open the catalogue %s: %s", qUtf8Printable(path), qUtf8Printable(db.lastError()));
        return {};
    }
    return DashboardLoader::read(db);
}

} // namespace

DashboardLoader::DashboardLoader(QObject *parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<DashboardFigures>::finished, this, &DashboardLoader::onFinished);
}

DashboardLoader::~DashboardLoader()
{
    // The read never writes; it is left to end on its own connection rather
    // than holding up the page that goes away.
    m_watcher.disconnect(this);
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
    m_db = db;
    m_pending = true;
    if (!m_reading)
        start();
}

bool DashboardLoader::isBusy() const
{
    return m_pending || m_reading;
}

void DashboardLoader::start()
{
    m_pending = false;
    const QString path = m_db->filePath();
    if (path.isEmpty()) {
        emit ready(read(*m_db));
        return;
    }
    m_reading = true;
    m_watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), readOnOwnConnection, path));
}

void DashboardLoader::onFinished()
{
    m_reading = false;
    if (m_pending) {
        start();
        return;
    }
    emit ready(m_watcher.result());
}
