// The dialogs of writing into the game, driven as a player drives them, and
// the window's menu items that lead to them.
#include "gametree.h"
#include "ui/gamedialogs.h"
#include "widgetmain.h"
#include "windowfixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using ui::Section;

namespace {

QStringList texts(const QListWidget *list)
{
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines.append(list->item(row)->text());
    return lines;
}

} // namespace

class TestGameDialogs : public QObject
{
    Q_OBJECT

private slots:
    void removeOneAfterAnother();
    void failedRemovalKeepsTheLine();
    void bindsCloseOnEscape();
    void chooseCopy();
    void folderDialog();
    void gameThroughMenu_data();
    void gameThroughMenu();
    void gameBindsThroughMenu();
};

// Each «Удалить» takes the selected line out; the next one moves up into
// its place, selected; an empty list says so and leaves nothing to remove.
void TestGameDialogs::removeOneAfterAnother()
{
    // The remover gets the selected row, records it, drops that line and returns the lines left.
    // The dialog then shows whatever the remover returns.
    QStringList lines = { "F5 — CV-47", "F6 — Flashbang ×2", "F7 — Kevlar Vest" };
    QList<int> removed;
    ui::GameBindsDialog dialog("/g/cstrike/cfg/autoexec.cfg", lines, [&](int row) {
        removed.append(row);
        lines.removeAt(row);
        return lines;
    });
    dialog.show();
    auto *list = dialog.findChild<QListWidget *>("binds");
    auto *remove = dialog.findChild<QPushButton *>("remove");
    auto *empty = dialog.findChild<QLabel *>("noBinds");
    QVERIFY(list && remove && empty);
    // A fresh dialog starts on the first row, with «Удалить» enabled and the empty-list label
    // hidden.
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(remove->isEnabled());
    QVERIFY(empty->isHidden());

    // With row 1 selected, the former third line moves up into row 1 after the removal and stays
    // selected. Removing row 1 again leaves one line with row 0 selected.
    list->setCurrentRow(1);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(texts(list), QStringList({ "F5 — CV-47", "F7 — Kevlar Vest" }));
    QCOMPARE(list->currentRow(), 1);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(list->currentRow(), 0);
    QTest::mouseClick(remove, Qt::LeftButton);
    // This traces the three clicks: three lines with row 1 removed, then two lines with row 1
    // removed, then one line with row 0 removed, giving rows 1, 1, 0.
    QCOMPARE(removed, QList<int>({ 1, 1, 0 }));
    QCOMPARE(list->count(), 0);
    QVERIFY(!remove->isEnabled());
    QVERIFY(!empty->isHidden());
    // Emptying the list disables the button and shows the label, but leaves the dialog open.
    QVERIFY(dialog.isVisible());
}

void TestGameDialogs::failedRemovalKeepsTheLine()
{
    const QStringList lines = { "F5 — CV-47", "F6 — Flashbang ×2" };
    // The remover hands back the same lines unchanged, which stands for a removal that did not go
    // through. The test expects both the lines and the selection of row 1 to stay as they were.
    ui::GameBindsDialog dialog("/g/autoexec.cfg", lines, [&](int) { return lines; });
    dialog.show();
    auto *list = dialog.findChild<QListWidget *>("binds");
    list->setCurrentRow(1);
    QTest::mouseClick(dialog.findChild<QPushButton *>("remove"), Qt::LeftButton);
    QCOMPARE(texts(list), lines);
    QCOMPARE(list->currentRow(), 1);
}

void TestGameDialogs::bindsCloseOnEscape()
{
    // Each way of closing runs on its own fresh dialog. No removal is clicked, so the remover is
    // left null.
    for (const bool escape : { true, false }) {
        ui::GameBindsDialog dialog("/g/autoexec.cfg", { "F5 — CV-47" }, nullptr);
        dialog.show();
        // The spy is attached after show(), so only the closing is counted. `finished` must fire
        // exactly once, whichever way the dialog closes.
        QSignalSpy finished(&dialog, &QDialog::finished);
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.findChild<QPushButton *>("close"), Qt::LeftButton);
        QCOMPARE(finished.size(), 1);
        QVERIFY(!dialog.isVisible());
    }
}

void TestGameDialogs::chooseCopy()
{
    ui::GameChoiceDialog dialog({ "/a/Counter-Strike Source", "/b/Counter-Strike Source" });
    dialog.show();
    auto *list = dialog.findChild<QListWidget *>("games");
    // The paths are listed with the platform's native separators.
    QCOMPARE(texts(list),
        QStringList({ QDir::toNativeSeparators("/a/Counter-Strike Source"),
            QDir::toNativeSeparators("/b/Counter-Strike Source") }));
    // Before any click, the first copy counts as chosen.
    QCOMPARE(dialog.chosenRow(), 0);
    list->setCurrentRow(1);
    QTest::mouseClick(dialog.findChild<QPushButton *>("choose"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.chosenRow(), 1);

    // Cancel on Escape, through the prompts the program uses.
    ui::QtGamePrompts prompts;
    // A zero-delay timer fires only once the modal loop inside chooseGame is running, so the
    // Escape reaches the open box.
    QTimer::singleShot(0, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            QTest::keyClick(box, Qt::Key_Escape);
    });
    // Cancelling yields no choice at all rather than a row index.
    QCOMPARE(prompts.chooseGame({ "/a", "/b" }), std::nullopt);
}

// A dialog for folders only, titled «Папка игры», opened where it is told.
void TestGameDialogs::folderDialog()
{
    // Qt's own dialog, which the test can reach: Windows' would wait for a
    // real click.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    // The guard turns native dialogs back on even if a QCOMPARE below returns early, so later
    // tests see the default setting.
    const auto restore =
        qScopeGuard([] { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); });
    ui::QtGamePrompts prompts;
    QString title;
    // The mode starts as AnyFile, so if the dialog is never reached, the Directory comparison
    // fails.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QString folder;
    // The timer reads the dialog's title, mode and start folder, then rejects it. Rejecting makes
    // askGameFolder return an empty string.
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            mode = dialog->fileMode();
            folder = dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    QCOMPARE(prompts.askGameFolder(QDir::tempPath()), QString());
    QCOMPARE(title, "Папка игры");
    QCOMPARE(mode, QFileDialog::Directory);
    // The folders are compared as QFileInfo, so the same folder spelled by a different path still
    // matches.
    QCOMPARE(QFileInfo(folder), QFileInfo(QDir::tempPath()));
}

// From the menu: the key asked for when missing and shown once stored, the
// bind written, or refused when the file cannot take the key.
void TestGameDialogs::gameThroughMenu_data()
{
    // `answer` is what the player types when asked for the missing key, and `written` is the bind
    // line expected in the file. An empty `written` means nothing may be written.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("choices"); // in the boxes about the key
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("title");

    QTest::newRow("key") << "F8" << QStringList() << QByteArray(R"(bind "F8" "buy vest;")")
                         << "Бинд записан в игру";
    // A key made of Cyrillic letters is refused by the file. The player leaves things as they are,
    // and the last box is an error.
    QTest::newRow("cyrillic-key") << "жж" << QStringList{ "Оставить как есть" } << QByteArray()
                                  << "Ошибка";
}

void TestGameDialogs::gameThroughMenu()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, choices);
    QFETCH(QByteArray, written);
    QFETCH(QString, title);

    // The fixture finds one copy of the game at /g1, and the selected option leaves the key to be
    // asked for.
    WindowFixture f;
    f.gameLocator.games = { "/g1" };
    f.window.showSection(Section::Armor);
    QVERIFY(f.clickSelector("Option27"));
    f.dialogs.answers = { answer };
    f.dialogs.choices = choices;
    f.action("game")->trigger();
    // The first box is the error about the missing key, and the last box reports how the write
    // ended.
    QCOMPARE(f.dialogs.titles().constFirst(), "Ошибка");
    QCOMPARE(f.dialogs.titles().last(), title);
    // The typed key is shown on the label whether or not the file took it.
    QCOMPARE(f.find<QLabel>("Label61")->text(), answer);
    const QByteArray file = f.gameFiles.files.value("/g1/cfg/autoexec.cfg");
    // With `written` empty, both sides are false and the file is not checked. Otherwise the stored
    // file must contain the bind line.
    QCOMPARE(file.contains(written) && !written.isEmpty(), !written.isEmpty());
    QCOMPARE(f.gameFiles.written.isEmpty(), written.isEmpty());
}

void TestGameDialogs::gameBindsThroughMenu()
{
    WindowFixture f;
    f.gameLocator.games = { "/g1" };
    // The file already holds the program's block with one bind. The list shown by the prompts
    // gives the key with its item's name.
    f.gameFiles.files.insert(
        "/g1/cfg/autoexec.cfg", bindBlock("\n", { R"(bind "F5" "buy vest;")" }));
    f.action("gamebinds")->trigger();
    QCOMPARE(f.gamePrompts.listsShown, QList<QStringList>({ { "F5 — бронежилет" } }));
}

QUORVANE_WIDGET_TEST_MAIN(TestGameDialogs)
#include "tst_gamedialogs.moc"
