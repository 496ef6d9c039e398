/*
 * Checks the translated user interface from three sides: a real window run in each language, the
 * renaming of seeded database names, and plural forms looked up in the compiled catalogues. For
 * the window test, one helper gathers visible texts together with the place they show in, and
 * another decides which of them are Chinese, using the source and translation pairs read from the
 * .ts file. Collecting finishes before judging starts, so a failure lists every leftover text at
 * once. The Chinese run is the control: it has to find plenty of Chinese, which shows that an
 * empty result in another language means something.
 */
#include "windowfixture.h"

#include "app/language.h"
#include "modaldialog.h"
#include "store/database.h"
#include "views/collectiondialog.h"
#include "views/filepropertiesdialog.h"
#include "views/filetypedialog.h"
#include "views/ruleeditdialog.h"
#include "views/rulematchtypes.h"
#include "views/rulesdialog.h"
#include "views/tagselectdialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>

namespace {

// The texts of one catalogue: source and (first) translation.
QList<std::pair<QString, QString>> catalogueMessages(const QString &code)
{
    QList<std::pair<QString, QString>> messages;
    // NORVALE_SOURCE_DIR has to name the source tree. The .ts file is read instead of the compiled
    // catalogue because the source texts are needed as well as the translations.
    QFile file(qEnvironmentVariable("NORVALE_SOURCE_DIR") + QStringLiteral("/resources/i18n/norvale_%1.ts").arg(code));
    // A file that can't be opened gives an empty list, not a failure here; the caller decides
    // whether that is acceptable.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        // readNextStartElement() also returns false on reaching an end element. Continuing then
        // moves on to the next sibling or back out a level, so one flat loop walks the nested
        // contexts and messages. A parse error makes atEnd() true and ends the loop.
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            // Kept until the translation element that follows it in the same message.
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Plural messages hold their forms in child elements, and reading those without this
            // flag would be an error. The forms come back run together in one string, which is
            // enough for collecting characters and comparing with the source.
            QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages.append({source, text});
        }
    }
    return messages;
}

bool isHan(QChar c)
{
    // Goes by script, so kana, Hangul and shared punctuation such as "：" don't count.
    return c.script() == QChar::Script_Han;
}

// Tells whether a text the user sees is Chinese left untranslated. Any Han
// character is, except in Japanese, which writes with Han characters too:
// there a text is when it holds a character only the Chinese texts use, or is
// a Chinese source text (placeholders filled in) whose Japanese differs.
class ChineseFinder final
{
public:
    explicit ChineseFinder(const QList<std::pair<QString, QString>> &catalogue, bool japanese)
        : m_japanese(japanese)
    {
        // Every character used by any translation, needed to work out which Han characters the
        // translations never use.
        QSet<QChar> translated;
        for (const auto &[source, translation] : catalogue) {
            for (QChar c : translation)
                translated.insert(c);
            for (QChar c : source)
                if (isHan(c))
                    m_chineseOnly.insert(c);
            // A source whose translation is identical is correct as shown, so it must not become a
            // pattern.
            if (translation != source && std::any_of(source.begin(), source.end(), isHan)) {
                // Cuts the source at numbered placeholders and joins the escaped pieces with ".*".
                // For example "自动归类：%1" becomes "自动归类：.*" and matches the text with any name
                // filled in. Escaping keeps dots and brackets literal, and anchoring demands that
                // the whole text match, not just a part of it.
                QStringList parts = source.split(QRegularExpression(QStringLiteral(R"(%L?\d+)")));
                for (QString &part : parts)
                    part = QRegularExpression::escape(part);
                m_sources.append(QRegularExpression(QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".*")))));
            }
        }
        // Has to wait until the loop is over, since a later translation may use a character that
        // an earlier source brought in. With "%Ln 个文件" translated as "%Ln 件のファイル", 件 is dropped,
        // while 个 stays unless some other translation uses it.
        m_chineseOnly.subtract(translated);
        // Shown the same in every language: each language's own name in the
        // language menu, and the rule match types' labels and hints.
        for (const char *name : {"中文", "English", "日本語", "Deutsch", "Français", "Español", "한국어"})
            m_allowed.insert(QString::fromUtf8(name));
        for (const RuleMatchType &type : ruleMatchTypes())
            m_allowed << type.label << type.hint;
    }

    bool isChinese(const QString &text) const
    {
        // Allowed texts are excused only as a whole; a longer text that merely contains one is
        // still judged.
        if (m_allowed.contains(text) || !std::any_of(text.begin(), text.end(), isHan))
            return false;
        if (!m_japanese)
            return true;
        // One such character is proof enough. The patterns below catch what this misses: Chinese
        // texts written entirely with characters that Japanese translations also use.
        if (std::any_of(text.begin(), text.end(), [this](QChar c) { return m_chineseOnly.contains(c); }))
            return true;
        return std::any_of(m_sources.begin(), m_sources.end(),
                           [&text](const QRegularExpression &source) { return source.match(text).hasMatch(); });
    }

private:
    bool m_japanese;
    // Han characters found in the sources but in no translation. Like m_sources, it is consulted
    // only for Japanese.
    QSet<QChar> m_chineseOnly;
    QList<QRegularExpression> m_sources;
    QSet<QString> m_allowed;
};

// Every text a user can see on a window and its visible widgets, each with
// where it shows.
class TextCollector final
{
public:
    void addWindow(QWidget *window)
    {
        // The title is taken even if the window is hidden, while widgets must be visible. Pages
        // not currently shown are therefore skipped, and the caller has to switch views and call
        // this again for each.
        add(window->windowTitle(), window, "window title");
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        // findChildren() leaves out the window itself, which has tool tips and status tips of its
        // own.
        widgets << window;
        for (QWidget *w : std::as_const(widgets)) {
            if (w->isVisible())
                addWidget(w);
        }
    }

    // Walks submenus without opening them and builds the place as a path, such as "menu > File >
    // Open". Visibility isn't checked, so hidden actions are collected too.
    void addActions(const QList<QAction *> &actions, const QString &where)
    {
        for (QAction *a : actions) {
            const QString here = where + QStringLiteral(" > ") + a->text();
            add(a->text(), nullptr, here);
            add(a->toolTip(), nullptr, here + QStringLiteral(" (tool tip)"));
            add(a->statusTip(), nullptr, here + QStringLiteral(" (status tip)"));
            if (a->menu())
                addActions(a->menu()->actions(), here);
        }
    }

    void add(const QString &text, const QWidget *w, const QString &where)
    {
        // Dropping empty texts keeps separators and unset tool tips out of the list, whose size
        // the test relies on.
        if (text.isEmpty())
            return;
        // The three-argument arg() fills all markers in one pass, so a "%1" inside an object name
        // isn't taken for a placeholder.
        const QString place = w ? QStringLiteral("%1 \"%2\" %3")
                                      .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), where)
                                : where;
        texts.append({text, place});
    }

    // Pairs of text and place. Repeats are kept, as the same widget is collected anew on each
    // visit.
    QList<std::pair<QString, QString>> texts;

private:
    void add(const QString &text, const QWidget *w, const char *where) { add(text, w, QLatin1String(where)); }

    void addWidget(QWidget *w)
    {
        add(w->toolTip(), w, "tool tip");
        add(w->statusTip(), w, "status tip");
        // These are separate checks, not an else chain, because one widget may match several, and
        // subclasses match too.
        if (auto *label = qobject_cast<QLabel *>(w))
            add(label->text(), w, "text");
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(button->text(), w, "text");
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            add(edit->text(), w, "text");
            add(edit->placeholderText(), w, "placeholder");
        }
        if (auto *edit = qobject_cast<QTextEdit *>(w)) {
            add(edit->toPlainText(), w, "text");
            add(edit->placeholderText(), w, "placeholder");
        }
        if (auto *edit = qobject_cast<QPlainTextEdit *>(w)) {
            add(edit->toPlainText(), w, "text");
            add(edit->placeholderText(), w, "placeholder");
        }
        if (auto *box = qobject_cast<QGroupBox *>(w))
            add(box->title(), w, "title");
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // Goes through all the items, not just the current one, since the popup is never
            // opened.
            for (int i = 0; i < combo->count(); ++i) {
                add(combo->itemText(i), w, "item");
                add(combo->itemData(i, Qt::ToolTipRole).toString(), w, "item tool tip");
            }
        }
        if (auto *tabs = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i), w, "tab");
        // A table's header is an item view on the same model, so the cells may be recorded again
        // under the header's class name.
        if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model())
            addModel(view->model(), QModelIndex(), w);
        if (auto *status = qobject_cast<QStatusBar *>(w))
            add(status->currentMessage(), w, "message");
        if (qobject_cast<QMenuBar *>(w) || qobject_cast<QToolBar *>(w))
            addActions(w->actions(), QString::fromLatin1(w->metaObject()->className()));
    }

    void addModel(const QAbstractItemModel *model, const QModelIndex &parent, const QWidget *w)
    {
        // Headers belong to the whole model, so they are read only at the root and not again for
        // each nested level.
        if (!parent.isValid()) {
            for (int c = 0; c < model->columnCount(); ++c)
                add(model->headerData(c, Qt::Horizontal).toString(), w, "header");
        }
        // The rows loaded so far; enough of a long list to see every kind of text.
        const int rows = std::min(model->rowCount(parent), 200);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < model->columnCount(parent); ++c) {
                const QModelIndex index = model->index(r, c, parent);
                add(index.data(Qt::DisplayRole).toString(), w, "cell");
                add(index.data(Qt::ToolTipRole).toString(), w, "cell tool tip");
            }
            // Children hang under column 0 by Qt's convention. A node that can still fetch rows is
            // skipped, because nothing here calls fetchMore(). The limit of 200 rows applies to
            // each parent separately.
            const QModelIndex first = model->index(r, 0, parent);
            if (model->hasChildren(first) && !model->canFetchMore(first))
                addModel(model, first, w);
        }
    }
};

// Shows a window of the test, lets it settle and collects its texts.
void collectShown(TextCollector &texts, QWidget *window)
{
    window->show();
    // On failure QVERIFY returns from this helper only: the test is marked as failed, but the
    // caller carries on without this window's texts.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::qWait(20);
    texts.addWindow(window);
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table first, and its
// namesake then runs once per row.
class TestLanguages final : public QObject
{
    Q_OBJECT

private slots:
    void noChineseTextShows_data();
    void noChineseTextShows();
    void defaultNamesFollowTheLanguage();
    void countsTakeTheLanguagesPluralForm_data();
    void countsTakeTheLanguagesPluralForm();
};

void TestLanguages::noChineseTextShows_data()
{
    QTest::addColumn<QString>("code");
    // Chinese, the source language, shows that the texts are reached and
    // Chinese is told.
    for (const char *code : {"zh", "en", "de", "fr", "es", "ja", "ko"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// The window in every view, its menus and toolbar, and every dialog, started
// in the language: not one text a user sees is still Chinese.
void TestLanguages::noChineseTextShows()
{
    QFETCH(QString, code);
    // Every catalogue is complete (scripts/check-translations.py), so the
    // build compiles each in.
    QVERIFY(languageAvailable(code));

    WindowFixture fixture;
    // build() reports its error as text, so an empty string means success.
    QCOMPARE(fixture.build(), QString());
    qint64 ruleId = 0;
    {
        // The language is stored and the rule added in a scope of its own, before the window
        // starts, so that the window finds both from the beginning.
        Database db;
        QVERIFY(db.open(fixture.dbPath()));
        QVERIFY(db.setMetaValue(QStringLiteral("language"), code));
        ruleId = db.addRule(QStringLiteral("Reports"), true, 1, QStringLiteral("name"), QStringLiteral("report_*"),
                            fixture.ids.holiday);
        QVERIFY(ruleId > 0);
    }
    Norvale &window = fixture.start();
    NorvaleTestAccess access(window);
    TextCollector texts;

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The start's rule run rebuilds the navigation when it ends; each entry is
    // looked up again after every switch, which may rebuild it as well.
    QTRY_VERIFY(access.ruleRunDone());
    for (QTreeWidget *tree : {access.navTree(), access.vfsNavTree()}) {
        // Plain keys are gathered in a first pass because selecting an entry may rebuild the tree,
        // which would leave the iterator and any item pointers dangling.
        QList<std::tuple<int, int, qint64>> entries; // kind, id role, id
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QVariant kind = (*it)->data(0, KindRole);
            if (!kind.isValid() || kind.toInt() < 0)
                continue;
            // Role 0 means the entry carries none of these ids; it is then looked up with id 0.
            int role = 0;
            for (int r : {LocationIdRole, TagIdRole, CollectionIdRole, FolderIdRole, FileTypeIdRole})
                if ((*it)->data(0, r).isValid())
                    role = r;
            entries.append({kind.toInt(), role, role ? (*it)->data(0, role).toLongLong() : 0});
        }
        QVERIFY(!entries.isEmpty());
        for (const auto &[kind, role, id] : std::as_const(entries)) {
            QTreeWidgetItem *entry = findNavEntry(tree, kind, role, id);
            QVERIFY(entry);
            tree->setCurrentItem(entry);
            QTest::qWait(20);
            // A file selected, so that the detail pane shows its fields.
            if (access.fileTable()->isVisible() && access.model()->rowCount() > 0)
                access.fileTable()->selectRow(0);
            QTest::qWait(20);
            texts.addWindow(&window);
        }
    }
    // Reaches the menus even where the menu bar widget itself isn't visible, which addWindow()
    // would skip.
    texts.addActions(window.menuBar()->actions(), QStringLiteral("menu"));

    Database &db = access.db();
    const qint64 fileId = db.fileIdByPath(QStringLiteral("/srv/work/reports/report_000.pdf"));
    QVERIFY(fileId > 0);
    // The dialogs also have the window as parent. The vector is destroyed first, and each deleted
    // dialog detaches itself from its parent, so nothing is deleted twice.
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.push_back(std::make_unique<RulesDialog>(&db, &window));
    // The rule and collection dialogs are opened both with id 0 and with an existing id, as their
    // texts may differ.
    dialogs.push_back(std::make_unique<RuleEditDialog>(&db, 0, &window));
    dialogs.push_back(std::make_unique<RuleEditDialog>(&db, ruleId, &window));
    dialogs.push_back(std::make_unique<CollectionDialog>(&db, 0, &window));
    dialogs.push_back(std::make_unique<CollectionDialog>(&db, fixture.ids.pdfCollection, &window));
    dialogs.push_back(std::make_unique<FileTypeDialog>(&db, &window));
    dialogs.push_back(std::make_unique<TagSelectDialog>(&db, QList<qint64>{fileId}, &window));
    dialogs.push_back(std::make_unique<FilePropertiesDialog>(db.fileDetail(fileId), &window));
    for (const auto &dialog : dialogs) {
        collectShown(texts, dialog.get());
        dialog->close();
    }
    // Set up before onAbout(), because the box is modal: its texts must be collected and the box
    // closed while that call is still running.
    whenModal("QMessageBox", [&texts](QWidget *box) {
        texts.addWindow(box);
        box->close();
    });
    window.onAbout();

    const QList<std::pair<QString, QString>> catalogue = catalogueMessages(code);
    // Chinese is the source language and needs no catalogue. For the others, an empty list means
    // the file wasn't read.
    QVERIFY(code == QLatin1String("zh") || !catalogue.isEmpty());
    const ChineseFinder finder(catalogue, code == QLatin1String("ja"));
    QStringList chinese;
    for (const auto &[text, where] : texts.texts)
        if (finder.isChinese(text))
            chinese << where + QStringLiteral(": ") + text;
    chinese.removeDuplicates();
    // Guards against passing merely because hardly anything was collected.
    QVERIFY(texts.texts.size() > 100);
    if (code == QLatin1String("zh")) {
        QVERIFY2(chinese.size() > 100, qPrintable(QString::number(chinese.size())));
        return;
    }
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
}

// Switching languages renames every default tag, type and rule to its name
// in the new language (in a chain through every language and back to
// Chinese): no two defaults share a name in a language, and no default's name
// in one language is another's in the next.
void TestLanguages::defaultNamesFollowTheLanguage()
{
    QTemporaryDir dir;
    Database db;
    QVERIFY(db.open(dir.filePath(QStringLiteral("norvale.db"))));
    db.seedFileTypes();
    // Every default's name, in the order of the ids.
    const auto namesOf = [&db] {
        QStringList names;
        const auto add = [&names](auto rows) {
            // Sorting by id fixes each name's position, whatever order the lists arrive in, so
            // names can be compared across languages. The rows are taken by value, so the sort
            // works on a copy.
            std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.id < b.id; });
            for (const auto &row : rows)
                names << row.name;
        };
        add(db.listTags());
        add(db.listFileTypes());
        add(db.listRules());
        return names;
    };
    const QStringList chinese = namesOf();
    // 41 names in all, so that empty or partly seeded lists can't pass the comparisons below.
    QCOMPARE(chinese.size(), 18 + 7 + 16);
    const auto nameIn = [](const QString &code, const QString &source) {
        return translationIn(code, "Database", source.toUtf8().constData());
    };
    const QString rulePrefix = QStringLiteral("自动归类：");

    for (const char *language : {"en", "de", "fr", "es", "ja", "ko", "zh"}) {
        const QString code = QString::fromLatin1(language);
        QVERIFY(languageAvailable(code));
        // Each round starts from the names the previous one left, so two defaults that became
        // confused in one language would show up in a later one. The expected names are always
        // worked out from the first Chinese list.
        db.renameSeededNames(code, [](const QString &code, const char *source) {
            return translationIn(code, "Database", source);
        });
        QCOMPARE(db.metaValue(QStringLiteral("seeded_lang"), QStringLiteral("zh")), code);
        QStringList expected;
        for (const QString &name : chinese) {
            // Rule names consist of two separately translated parts: the prefix with its "%1" and
            // the remainder, which is then filled in.
            expected << (name.startsWith(rulePrefix)
                             ? nameIn(code, rulePrefix + QStringLiteral("%1")).arg(nameIn(code, name.mid(rulePrefix.size())))
                             : nameIn(code, name));
        }
        QCOMPARE(namesOf(), expected);
    }
    // Stricter than the last round above, which compares with looked-up names: the chain must give
    // back exactly the original texts.
    QCOMPARE(namesOf(), chinese);
}

void TestLanguages::countsTakeTheLanguagesPluralForm_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    // The fault: counts were "%1" in one fixed wording, so German said "1 Dateien".
    QTest::newRow("de one") << "de" << "Norvale" << "%Ln 个文件" << 1 << "1 Datei";
    QTest::newRow("de two") << "de" << "Norvale" << "%Ln 个文件" << 2 << "2 Dateien";
    QTest::newRow("en one group") << "en" << "DashboardView" << "%Ln 组" << 1 << "1 group";
    QTest::newRow("en groups") << "en" << "DashboardView" << "%Ln 组" << 5 << "5 groups";
    // French takes the singular for zero too.
    QTest::newRow("fr zero") << "fr" << "DuplicatesView" << "已移入回收站 %Ln 个文件。" << 0
                             << "0 fichier placé dans la corbeille.";
    QTest::newRow("es one rule") << "es" << "RulesDialog" << "已应用 %Ln 条规则" << 1 << "1 regla aplicada";
    QTest::newRow("ja one form") << "ja" << "Norvale" << "%Ln 个文件" << 1 << "1 件のファイル";
    // Only the count is filled in by the lookup. "%1" stays in the expected text because nothing
    // calls arg() on it here.
    QTest::newRow("en of many") << "en" << "FileActions" << "已移入应用回收站 %1/%Ln 个条目" << 1
                                << "Moved %1/1 item to the app trash";
}

// Through the compiled catalogue, as the window asks for it.
void TestLanguages::countsTakeTheLanguagesPluralForm()
{
    QFETCH(QString, code);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, count);
    QFETCH(QString, shown);
    QTranslator translator;
    QVERIFY(loadTranslation(translator, code));
    // translate() searches only installed translators. The count passed to it both selects the
    // plural form and replaces "%Ln".
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString text =
        QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData(), nullptr, count);
    // Done before comparing, since a failing QCOMPARE returns at once, and the next row must not
    // start with this language installed.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(text, shown);
}

int main(int argc, char *argv[])
{
    // Widgets need a QApplication, so it has to exist before any test runs.
    QApplication app(argc, argv);
    TestLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
