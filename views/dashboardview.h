#pragma once

#include <QWidget>

class Database;
class DashboardLoader;
struct DashboardFigures;
struct DuplicateFigures;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QVBoxLayout;

// The overview page: number tiles and cards with bars and lists, all read
// from the catalogue on each reload, away from the user-interface thread.
// Never changes the catalogue.
class DashboardView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DashboardView)

public:
    explicit DashboardView(QWidget *parent = nullptr);

    // Recomputes every tile and card from db (a null or closed catalogue shows
    // the empty state at once). The figures arrive later; until then the page
    // keeps what it showed and isLoading() is true.
    void reload(Database *db);
    bool isLoading() const;

    // The bar length for part of whole, 0 … 100; 0 when whole is below 1.
    static int percentOf(qint64 part, qint64 whole);

private:
    struct BarRow {
        QProgressBar *bar = nullptr;
        QLabel *value = nullptr;
    };

    void showFigures(const DashboardFigures &figures);
    QLabel *addTile(QBoxLayout *row, const QString &caption);
    QVBoxLayout *addCard(QBoxLayout *row, const QString &title);
    // A row widget in body (no margins, spacing 10), removable as one.
    static QHBoxLayout *addRowWidget(QVBoxLayout *body);
    // Label, bar and value; the chart cards align label and value, the
    // analysis card leaves them as they fall.
    BarRow addBarRow(QVBoxLayout *body, const QString &label, int labelWidth, bool aligned);
    static void setBar(const BarRow &row, int percent, const QString &value);
    void addFileRow(QVBoxLayout *body, const QString &name, const QString &tip, const QString &size);
    QLabel *addMuted(QVBoxLayout *body, const QString &text);
    void showComparedDuplicates(const DuplicateFigures &figures);
    static void clearBody(QVBoxLayout *body);

    QLabel *m_filesTile = nullptr;
    QLabel *m_sizeTile = nullptr;
    QLabel *m_dirsTile = nullptr;
    QLabel *m_locationsTile = nullptr;
    QVBoxLayout *m_typesBody = nullptr;
    QVBoxLayout *m_aiBody = nullptr;
    QLabel *m_dupHeadline = nullptr;
    QLabel *m_dupText = nullptr;
    QVBoxLayout *m_analysisBody = nullptr;
    BarRow m_exifRow;
    BarRow m_ocrRow;
    BarRow m_aiRow;
    QLabel *m_noImagesText = nullptr;
    QLabel *m_tagsHeadline = nullptr;
    QProgressBar *m_tagsBar = nullptr;
    QLabel *m_tagsText = nullptr;
    QVBoxLayout *m_largestBody = nullptr;
    DashboardLoader *m_loader = nullptr;
};
