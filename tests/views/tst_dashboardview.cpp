/*
 * Checks the dashboard through the widgets it builds, found by object name and card title. The
 * page tests fill a catalogue, call reload and wait until isLoading turns false, because the
 * figures arrive later and labels read too early would still show the previous state. The helpers
 * shown, card and bars turn the widget tree into plain texts and numbers that can be compared as
 * lists. The percentage arithmetic is tested apart, without a view.
 */
#include "views/dashboardview.h"

#include "catalogue.h"
#include "views/formatsize.h"

#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QTest>

#include <limits>

namespace {

// One bar as the user reads it: label, bar length, value text.
struct Bar {
    QString label;
    // Starts outside the 0 to 100 range, so a value left unset cannot pass for an empty bar.
    int percent = -1;
    QString value;
    bool operator==(const Bar &other) const = default;
};

// Found by QCOMPARE through argument-dependent lookup.
char *toString(const Bar &bar)
{
    // QTest releases the returned text with delete[], so it has to come from qstrdup.
    return qstrdup(QStringLiteral("%1 | %2 | %3").arg(bar.label).arg(bar.percent).arg(bar.value).toUtf8());
}

// What a reload left showing: hidden widgets (scheduled for deletion or an
// empty-state text not in force) do not count.
QStringList shown(const QWidget *root, const QString &objectName)
{
    QStringList texts;
    const auto labels = root->findChildren<QLabel *>(objectName);
    for (const QLabel *label : labels) {
        // isVisibleTo asks whether the label would appear if the window did, which works although
        // these tests never show the view.
        if (label->isVisibleTo(root->window()))
            texts.append(label->text());
    }
    return texts;
}

// Finds the title label with exactly this text and returns its parent, which holds the whole card.
// The result is null if no title matches, so callers must pass a title the view really has.
QWidget *card(const DashboardView &view, const QString &title)
{
    const auto titles = view.findChildren<QLabel *>(QStringLiteral("dashCardTitle"));
    for (QLabel *label : titles) {
        if (label->text() == title)
            return label->parentWidget();
    }
    return nullptr;
}

QList<Bar> bars(const DashboardView &view, const QString &title)
{
    QList<Bar> result;
    const auto labels = card(view, title)->findChildren<QLabel *>(QStringLiteral("dashBarLabel"));
    for (const QLabel *label : labels) {
        if (!label->isVisibleTo(&view))
            continue;
        // Label, bar and value sit in one row widget, so going through the parent keeps the three
        // parts of a row together.
        const QWidget *row = label->parentWidget();
        result.append({label->text(), row->findChild<QProgressBar *>()->value(),
                       row->findChild<QLabel *>(QStringLiteral("dashBarValue"))->text()});
    }
    return result;
}

} // namespace

class TestDashboardView : public QObject
{
    Q_OBJECT

private slots:
    void emptyCatalogue();
    void filledCatalogue();
    void reloadReplacesRows();
    void comparedDuplicates_data();
    void comparedDuplicates();
    void percentOf_data();
    void percentOf();
};

void TestDashboardView::emptyCatalogue()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    DashboardView view;
    // Before the first reload the size tile is a bare "0"; the unit appears only with loaded
    // figures, as "0 B" below.
    QCOMPARE(shown(&view, QStringLiteral("dashTileValue")), QStringList({"0", "0", "0", "0"}));

    // No database and an empty catalogue must look alike, apart from the location count and the
    // numbers of tags and rules. The same view is reused, so the second pass also replaces the
    // texts of the first.
    for (Database *db : {static_cast<Database *>(nullptr), &cat.db}) {
        view.reload(db);
        QTRY_VERIFY(!view.isLoading());
        const QString locations = db ? QStringLiteral("1") : QStringLiteral("0");
        QCOMPARE(shown(&view, QStringLiteral("dashTileValue")), QStringList({"0", "0 B", "0", locations}));
        QCOMPARE(shown(card(view, "类型分布（按占用空间）"), QStringLiteral("dashMuted")),
                 QStringList({"暂无文件，请先添加位置并建立索引。"}));
        QCOMPARE(shown(card(view, "AI 分类 TOP"), QStringLiteral("dashMuted")),
                 QStringList({"尚无 AI 分类结果。运行“内容分析”后，图片将按识别到的对象自动归入类目。"}));
        QCOMPARE(shown(card(view, "占用最大的文件 TOP 10"), QStringLiteral("dashMuted")),
                 QStringList({"暂无文件。"}));
        QCOMPARE(shown(card(view, "重复文件"), QStringLiteral("dashBigValue")), QStringList({"未发现"}));
        QCOMPARE(bars(view, "内容分析"),
                 QList<Bar>({{"EXIF", 0, "0 / 0"}, {"OCR", 0, "0 / 0"}, {"AI 分类", 0, "0 / 0"}}));
        QCOMPARE(shown(card(view, "内容分析"), QStringLiteral("dashMuted")),
                 QStringList({"索引中暂无图片（jpg/png/bmp/webp/tif/gif 等），无内容可分析。"}));
        QCOMPARE(shown(card(view, "标签与整理"), QStringLiteral("dashBigValue")),
                 QStringList({"0 / 0 个文件已打标签"}));
        // Asked from the database instead of written as numbers, so the check holds whatever tags
        // and rules a new catalogue starts with.
        const qsizetype tags = db ? db->listTags().size() : 0;
        const qsizetype rules = db ? db->listRules().size() : 0;
        QCOMPARE(shown(card(view, "标签与整理"), QStringLiteral("dashMuted")),
                 QStringList({QStringLiteral("标签 %1 · 规则 %2 · 动态集合 0").arg(tags).arg(rules)}));
    }
}

void TestDashboardView::filledCatalogue()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    const QString root = cat.filesRoot();
    const qint64 gib = qint64(1) << 30;
    // a.jpg and b.jpg share size and fingerprint and so form the one duplicate group. README has
    // no extension: it counts in the totals and among the largest files but gets no bar in the
    // type card.
    QList<FileEntry> entries = {
        cat.entry(root + "/movie.mkv", 10 * gib, 100),
        cat.entry(root + "/report.pdf", 2 * gib + gib / 2, 100),
        cat.entry(root + "/README", 4096, 100),
        cat.entry(root + "/a.jpg", 3000, 100, "xxh3:1:aa"),
        cat.entry(root + "/b.jpg", 3000, 100, "xxh3:1:aa"),
        cat.entry(root + "/c.png", 500, 100),
    };
    // The folder record must leave the figures alone: the file tile and the tagging card both
    // still count 6.
    FileEntry folder = cat.entry(root + "/sub", 0, 100);
    folder.isDir = true;
    folder.extension.clear();
    entries.append(folder);
    QVERIFY(cat.db.insertFiles(entries));
    const qint64 a = cat.db.fileIdByPath(root + "/a.jpg");
    const qint64 b = cat.db.fileIdByPath(root + "/b.jpg");
    // EXIF and OCR go to one image and labels to two, so the analysis bars get different shares of
    // the three images.
    QVERIFY(cat.db.setExifJson(a, R"({"width":10})"));
    QVERIFY(cat.db.setOcrText(a, "hello"));
    QVERIFY(cat.db.setAiTags(a, R"(["tabby cat"])"));
    QVERIFY(cat.db.setAiTags(b, R"(["tabby cat"])"));
    const qint64 tag = cat.db.createTag("Work", "#ff0000");
    QVERIFY(cat.db.setFileTag(a, tag, true));

    DashboardView view;
    view.reload(&cat.db);
    // The figures are read on a connection of their own, not on this thread.
    QVERIFY(view.isLoading());
    QTRY_VERIFY(!view.isLoading());

    // The 6500 bytes are the three images, 3000 + 3000 + 500.
    QCOMPARE(shown(&view, QStringLiteral("dashTileValue")),
             QStringList({QLocale().toString(6), formatSize(10 * gib + 2 * gib + gib / 2 + 4096 + 6500), "1", "1"}));
    // Bars are relative to the largest type, not to the total.
    QCOMPARE(bars(view, "类型分布（按占用空间）"),
             QList<Bar>({{"mkv", 100, "1 个 · 10.0 GB"},
                         {"pdf", 25, "1 个 · 2.5 GB"},
                         {"jpg", 0, "2 个 · 5.9 KB"},
                         {"png", 0, "1 个 · 500 B"}}));
    // The only label is also the largest, hence a full bar; it counts 2 because both JPEG files
    // carry it.
    QCOMPARE(bars(view, "AI 分类 TOP"), QList<Bar>({{"tabby cat", 100, "2 次"}}));
    // One of the two copies is kept, so 3000 bytes can be freed: 3000 / 1024 = 2.93, shown as 2.9
    // KB.
    QCOMPARE(shown(card(view, "重复文件"), QStringLiteral("dashBigValue")), QStringList({"1 组"}));
    QCOMPARE(shown(card(view, "重复文件"), QStringLiteral("dashMuted")),
             QStringList({"按指纹识别的疑似重复副本共占用 2.9 KB，去重后可释放该空间（不会自动删除任何文件）。"}));
    // Shares are rounded down: 1 of 3 gives 33 and 2 of 3 gives 66, not 67.
    QCOMPARE(bars(view, "内容分析"),
             QList<Bar>({{"EXIF", 33, "1 / 3"}, {"OCR", 33, "1 / 3"}, {"AI 分类", 66, "2 / 3"}}));
    QVERIFY(shown(card(view, "内容分析"), QStringLiteral("dashMuted")).isEmpty());
    QCOMPARE(shown(card(view, "标签与整理"), QStringLiteral("dashBigValue")),
             QStringList({"1 / 6 个文件已打标签"}));
    // One tagged file of six is 16.7 percent, rounded down to 16.
    QCOMPARE(card(view, "标签与整理")->findChild<QProgressBar *>()->value(), 16);
    QVERIFY(cat.db.createCollection("Big", "bigger:1g") > 0);
    view.reload(&cat.db);
    QTRY_VERIFY(!view.isLoading());
    QCOMPARE(shown(card(view, "标签与整理"), QStringLiteral("dashMuted")),
             QStringList({QStringLiteral("标签 %1 · 规则 %2 · 动态集合 1")
                              .arg(cat.db.listTags().size())
                              .arg(cat.db.listRules().size())}));

    QWidget *largest = card(view, "占用最大的文件 TOP 10");
    // Only the first three rows are compared, which leaves out the two JPEG files that tie at 3000
    // bytes.
    QCOMPARE(shown(largest, QStringLiteral("dashFileRow")).mid(0, 3),
             QStringList({"movie.mkv（.mkv）", "report.pdf（.pdf）", "README"}));
    QCOMPARE(shown(largest, QStringLiteral("dashFileRowSize")).first(), QStringLiteral("10.0 GB"));
    const auto rows = largest->findChildren<QLabel *>(QStringLiteral("dashFileRow"));
    QCOMPARE(rows.first()->toolTip(), QDir::toNativeSeparators(root + "/movie.mkv"));
}

void TestDashboardView::reloadReplacesRows()
{
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    QVERIFY(cat.db.insertFiles({cat.entry(cat.filesRoot() + "/x.txt", 10, 100)}));
    DashboardView view;
    view.reload(&cat.db);
    QTRY_VERIFY(!view.isLoading());
    // The second reload reads unchanged data, so rows left over from the first would show up as
    // doubles.
    view.reload(&cat.db);
    QTRY_VERIFY(!view.isLoading());
    QCOMPARE(bars(view, "类型分布（按占用空间）").size(), 1);
    QCOMPARE(shown(card(view, "占用最大的文件 TOP 10"), QStringLiteral("dashFileRow")), QStringList({"x.txt（.txt）"}));

    // Removed rows are deleted once the event loop runs again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Unlike shown, findChildren also returns hidden labels, so a count of 1 means the old row is
    // really gone and not just hidden.
    QCOMPARE(card(view, "占用最大的文件 TOP 10")->findChildren<QLabel *>(QStringLiteral("dashFileRow")).size(), 1);
}

void TestDashboardView::percentOf_data()
{
    QTest::addColumn<qint64>("part");
    QTest::addColumn<qint64>("whole");
    QTest::addColumn<int>("percent");

    const qint64 max = std::numeric_limits<qint64>::max();
    QTest::newRow("quarter") << qint64(25) << qint64(100) << 25;
    QTest::newRow("rounds down") << qint64(2) << qint64(3) << 66;
    // A whole of 0, as in an empty catalogue, must give 0 and not divide by zero.
    QTest::newRow("whole below 1") << qint64(5) << qint64(0) << 0;
    // 7 of 5 would be 140 percent; the result is capped at 100 to stay within the bar's range.
    QTest::newRow("part above whole") << qint64(7) << qint64(5) << 100;
    // Multiplying 2^60 by 100 first would overflow 64 bits, which starts at about 92 PB, so the
    // calculation has to avoid that product.
    QTest::newRow("sizes beyond 92 PB") << (qint64(1) << 60) << (qint64(1) << 62) << 25;
    // The maximum is odd, so its integer half is a hair under 50 percent. The expected 50 accepts
    // that tiny inaccuracy for huge values, while small ones such as 2 of 3 still round down.
    QTest::newRow("largest sizes") << max / 2 << max << 50;
}

void TestDashboardView::percentOf()
{
    QFETCH(qint64, part);
    QFETCH(qint64, whole);
    QFETCH(int, percent);
    QCOMPARE(DashboardView::percentOf(part, whole), percent);
}

void TestDashboardView::comparedDuplicates_data()
{
    // Per fingerprint group of two 2048-byte files: the two members' records
    // as "key link key link", or "-" for a group not compared.
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("text");

    // Equal keys mean equal content and different links mean separate files. The k1 pair therefore
    // frees one copy of 2048 bytes, while k2 and k3 differ and drop out of the count.
    QTest::newRow("confirmed copies")
        << QStringList{"k1 l1 k1 l2", "k2 l3 k3 l4"} << "1 组"
        << "经全部内容比对确认的重复副本共占用 2.0 KB，去重后可释放该空间（不会自动删除任何文件）。";
    QTest::newRow("none are copies")
        << QStringList{"k2 l3 k3 l4"} << "未发现" << "比对全部内容后未发现重复的文件。";
    // Only the first pair counts. The k4 pair also shares its link, so it is one file under two
    // names and frees nothing; the "-" pair is reported apart, as an estimate by fingerprint.
    QTest::newRow("hard links and a group not compared")
        << QStringList{"k1 l1 k1 l2", "k4 l5 k4 l5", "-"} << "1 组"
        << "经全部内容比对确认的重复副本共占用 2.0 KB，去重后可释放该空间（不会自动删除任何文件）。\n"
           "另有 1 组（按指纹约 2.0 KB）在比对后新增或有改动，尚未比对内容。\n"
           "1 组是同一文件的硬链接，删除不释放空间，未计入。";
}

void TestDashboardView::comparedDuplicates()
{
    QFETCH(QStringList, groups);
    QFETCH(QString, headline);
    QFETCH(QString, text);
    CatalogueFixture cat;
    QVERIFY(cat.isReady());
    for (int g = 0; g < groups.size(); ++g) {
        // All files have the same size, so a fingerprint of its own is what keeps each group
        // apart.
        const QString fingerprint = QStringLiteral("fp%1").arg(g);
        const QString a = cat.filesRoot() + QStringLiteral("/%1a").arg(g);
        const QString b = cat.filesRoot() + QStringLiteral("/%1b").arg(g);
        QVERIFY(cat.db.insertFiles({cat.entry(a, 2048, 5, fingerprint), cat.entry(b, 2048, 5, fingerprint)}));
        const QStringList keys = groups.at(g).split(QLatin1Char(' '));
        // "-" splits into a single part, so this group gets no records and stays uncompared.
        if (keys.size() < 4)
            continue;
        // The records need file ids, which are looked up by path here. Size 2048 and time 5 repeat
        // the inserted entries, so each record describes the file as catalogued.
        const QList<FileRow> rows = cat.db.allFiles(100, 0);
        QList<ContentCheck> checks;
        for (const FileRow &row : rows) {
            if (row.path == a)
                checks.append({row.id, 2048, 5, keys.at(0), keys.at(1)});
            if (row.path == b)
                checks.append({row.id, 2048, 5, keys.at(2), keys.at(3)});
        }
        QVERIFY(cat.db.recordContentChecks(checks));
    }

    DashboardView view;
    view.reload(&cat.db);
    QTRY_VERIFY(!view.isLoading());
    QCOMPARE(shown(card(view, "重复文件"), QStringLiteral("dashBigValue")), QStringList({headline}));
    QCOMPARE(shown(card(view, "重复文件"), QStringLiteral("dashMuted")), QStringList({text}));
}

QTEST_MAIN(TestDashboardView)
#include "tst_dashboardview.moc"
