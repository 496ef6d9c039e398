/*
 * Sets up a database with one location in a temporary folder and supplies files and records to go
 * with it. The constructor cannot return a failure, so locationId stays at -1 when a step before
 * addLocation() fails, and isReady() should be asked first. writeFile() touches only the disk and
 * entry() only fills a struct; neither stores anything in the database.
 */
#include "catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

CatalogueFixture::CatalogueFixture()
{
    if (!dir.isValid() || !QDir().mkpath(dir.filePath(QStringLiteral("data")))
        || !QDir().mkpath(filesRoot()))
        return;
    if (db.open(dir.filePath(QStringLiteral("data/norvale.db"))))
        locationId = db.addLocation(filesRoot());
}

bool CatalogueFixture::isReady() const
{
    return locationId > 0;
}

QString CatalogueFixture::filesRoot() const
{
    return QDir::fromNativeSeparators(dir.filePath(QStringLiteral("files")));
}

QString CatalogueFixture::writeFile(const QString &relativePath, const QByteArray &content)
{
    const QString path = filesRoot() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure too, reported as a null string.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

FileEntry CatalogueFixture::entry(const QString &path, qint64 size, qint64 mtime,
                                  const QString &fingerprint) const
{
    // Only the path text is used, so the file need not exist.
    const QFileInfo info(path);
    FileEntry e;
    e.locationId = locationId;
    e.path = path;
    e.parent = QDir::fromNativeSeparators(info.absolutePath());
    e.name = info.fileName();
    e.extension = info.suffix().toLower();
    e.size = size;
    e.mtime = mtime;
    e.ctime = mtime;
    e.fingerprint = fingerprint;
    return e;
}
