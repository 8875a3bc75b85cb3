// Writing the bind into the game: which copy of the game, the file's
// refusals and warnings, and the list of binds written, all through fakes;
// then the whole way on a Steam tree in a temporary home.
#include "export/gameexport.h"
#include "fakes.h"
#include "gamefakes.h"
#include "gametree.h"
#include "platform/gamefiles.h"
#include "platform/steam.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// This is the file every single-copy case expects to be read and written: the game at /g1 plus
// cfg/autoexec.cfg.
const QString kConfig = QStringLiteral("/g1/cfg/autoexec.cfg");

// Everything the flow reaches, faked, around one GameExport.
struct Rig
{
    // The fakes are declared before `game` because it is built from references to them, and
    // members are initialised in declaration order.
    FakeDialogs dialogs;
    FakeLocator locator;
    FakeGameFiles files;
    FakeSettings settings;
    FakeGamePrompts prompts;
    exporting::GameExport game{ { dialogs, locator, files, settings, prompts } };

    // Every call writes the same command, so checks can look for `bind "F8" "buy ak47;buy
    // vesthelm;"`.
    void write(const QString &key = QStringLiteral("F8"))
    {
        game.writeBind(key, QStringLiteral("buy ak47;buy vesthelm;"));
    }
    QString lastText() const
    {
        // This returns an empty string when no box was shown.
        return dialogs.calls.isEmpty() ? QString() : dialogs.calls.last().text;
    }
};

} // namespace

class TestGameExport : public QObject
{
    Q_OBJECT

private slots:
    void findGame_data();
    void findGame();
    void notFoundBox();
    void file_data();
    void file();
    void newFileLineEnds();
    void warnings_data();
    void warnings();
    void listAndRemove();
    void removeFails();
    void nothingWritten_data();
    void nothingWritten();
    void endToEnd();
    void cleanup();

private:
    // The HOME and XDG_DATA_HOME values saved by endToEnd before it points HOME into a temporary
    // folder. A null `m_home` means there is nothing to restore.
    QByteArray m_home;
    QByteArray m_dataHome;
};

void TestGameExport::findGame_data()
{
    // `choices` are the rows picked in the copy chooser, `buttons` the buttons pressed in boxes,
    // and `folders` the answers given in the folder dialog, one per opening. An empty `writtenTo`
    // means nothing is written, and `searches` counts the locator's searches.
    QTest::addColumn<QStringList>("games");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("writtenTo");
    QTest::addColumn<int>("searches");

    const QString done = QStringLiteral("Бинд записан в игру");
    const QString notFound = QStringLiteral("Игра не найдена");
    const QString pick = QStringLiteral("Указать папку игры…");
    QTest::newRow("one-copy") << QStringList{ "/g1" } << "" << QList<int>() << QStringList()
                              << QStringList() << QStringList{ done } << "/g1" << 1;
    // A remembered folder that is among the copies is used without any search, so searches is 0
    // and no chooser appears.
    QTest::newRow("remembered-first")
        << QStringList{ "/g1", "/g2" } << "/g2" << QList<int>() << QStringList() << QStringList()
        << QStringList{ done } << "/g2" << 0;
    // A remembered folder that no longer exists falls back to a search, which finds the single
    // copy.
    QTest::newRow("remembered-gone")
        << QStringList{ "/g1" } << "/old" << QList<int>() << QStringList() << QStringList()
        << QStringList{ done } << "/g1" << 1;
    QTest::newRow("two-copies-second-chosen")
        << QStringList{ "/g1", "/g2" } << "" << QList<int>{ 1 } << QStringList() << QStringList()
        << QStringList{ done } << "/g2" << 1;
    // With two copies and no row picked, the chooser is cancelled. No box is shown and nothing is
    // written.
    QTest::newRow("two-copies-cancel")
        << QStringList{ "/g1", "/g2" } << "" << QList<int>() << QStringList() << QStringList()
        << QStringList() << "" << 1;
    // Nothing is found, and no button is pressed in the not-found box, which counts as Cancel.
    QTest::newRow("none-cancel") << QStringList() << "" << QList<int>() << QStringList()
                                 << QStringList() << QStringList{ notFound } << "" << 1;
    QTest::newRow("none-folder-given")
        << QStringList() << "" << QList<int>() << QStringList{ pick } << QStringList{ "/mine" }
        << QStringList{ notFound, done } << "/mine" << 1;
    // /cs16 is refused because the locator accepts only /mine. A box titled «Папка игры» follows,
    // and the folder dialog opens again.
    QTest::newRow("none-folder-refused-then-given")
        << QStringList() << "" << QList<int>() << QStringList{ pick }
        << QStringList{ "/cs16", "/mine" } << QStringList{ notFound, "Папка игры", done } << "/mine"
        << 1;
    QTest::newRow("none-folder-refused-then-cancel")
        << QStringList() << "" << QList<int>() << QStringList{ pick } << QStringList{ "/cs16" }
        << QStringList{ notFound, "Папка игры" } << "" << 1;
    // The not-found box leads to the folder dialog, which is cancelled with no folder given.
    QTest::newRow("none-folder-dialog-cancel")
        << QStringList() << "" << QList<int>() << QStringList{ pick } << QStringList()
        << QStringList{ notFound } << "" << 1;
}

void TestGameExport::findGame()
{
    QFETCH(QStringList, games);
    QFETCH(QString, remembered);
    QFETCH(QList<int>, choices);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, titles);
    QFETCH(QString, writtenTo);
    QFETCH(int, searches);

    Rig rig;
    rig.locator.games = games;
    // Only /mine passes as a game folder given by hand, so any other folder is refused.
    rig.locator.accepted = { "/mine" };
    if (!remembered.isEmpty())
        rig.settings.setValue(exporting::gameFolderSetting(), remembered);
    rig.prompts.choices = choices;
    rig.dialogs.choices = buttons;
    rig.prompts.folders = folders;
    rig.write();

    QCOMPARE(rig.dialogs.titles(), titles);
    QCOMPARE(rig.locator.searches, searches);
    // The chooser is offered the found list exactly once when there is more than one copy and a
    // search ran, and otherwise never. For example, remembered-first has two copies but no search,
    // so there is no offer.
    QCOMPARE(rig.prompts.offered, QList<QStringList>(games.size() > 1 && searches ? 1 : 0, games));
    if (writtenTo.isEmpty()) {
        QCOMPARE(rig.files.written, QStringList());
        // When nothing is written, the remembered folder stays as it was, including empty.
        QCOMPARE(rig.settings.value(exporting::gameFolderSetting()).toString(), remembered);
    } else {
        QCOMPARE(rig.files.written, QStringList{ writtenTo + "/cfg/autoexec.cfg" });
        // A successful write remembers the folder it went to.
        QCOMPARE(rig.settings.value(exporting::gameFolderSetting()).toString(), writtenTo);
        // The success text names the file, or at least the folder in native separators.
        QVERIFY2(rig.lastText().contains(writtenTo + "/cfg/autoexec.cfg")
                || rig.lastText().contains(QDir::toNativeSeparators(writtenTo)),
            qPrintable(rig.lastText()));
    }
}

// The box for a computer without the game: a warning with its two buttons,
// the folder pick first and the default, Cancel on Escape; the folder dialog
// opens in the home folder, and after a refusal where the player was.
void TestGameExport::notFoundBox()
{
    Rig rig;
    rig.dialogs.choices = { QStringLiteral("Указать папку игры…") };
    rig.prompts.folders = { "/cs16" };
    rig.write();
    // There are two boxes: the choice box, then the error for the refused folder. With no second
    // folder answer, the reopened dialog is cancelled.
    QCOMPARE(rig.dialogs.calls.size(), 2);
    QCOMPARE(rig.dialogs.calls.at(0).kind, FakeDialogs::Call::Choice);
    QCOMPARE(rig.dialogs.calls.at(0).buttons, QStringList({ "Указать папку игры…", "Отмена" }));
    // Escape maps to button index 1, which is «Отмена».
    QCOMPARE(rig.dialogs.calls.at(0).escapeButton, 1);
    // Refused, the dialog opens again where the player was.
    QCOMPARE(rig.prompts.folderStarts, QStringList({ QDir::homePath(), "/cs16" }));
    QCOMPARE(rig.dialogs.calls.at(1).icon, platform::MessageIcon::Critical);
    QVERIFY(rig.dialogs.calls.at(1).text.contains("нет папки cstrike"));
}

void TestGameExport::file_data()
{
    // Failures are messages injected into the fake files, and an empty message means that step
    // succeeds. `copied` says whether a copy was made before changing the file, and `says` is a
    // fragment the one box must contain.
    QTest::addColumn<QByteArray>("before"); // "<missing>": no file
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("readFailure");
    QTest::addColumn<QString>("copyFailure");
    QTest::addColumn<QString>("writeFailure");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<QString>("says");

    const QByteArray ak = "bind \"F8\" \"buy ak47;buy vesthelm;\"";
    QTest::newRow("new-file") << QByteArray("<missing>") << "F8"
                              << ""
                              << ""
                              << "" << false << "Бинд клавиши F8 записан в файл";
    // A player's file without the program's block is copied before its first change.
    QTest::newRow("player-s-file-copied-first")
        << QByteArray("echo hi\n") << "F8"
        << ""
        << ""
        << "" << true << "Прежний файл сохранён рядом, как «autoexec.cfg.copy»";
    // A file that already holds the block was changed before, so it is not copied again.
    QTest::newRow("file-with-the-block-not-copied-again")
        << "echo hi\n" + bindBlock("\n", { "bind F5 x" }) << "F8"
        << ""
        << ""
        << "" << false << "Бинд заработает при следующем запуске игры";
    // The existing bind is for lower-case f8, yet F8 replaces it, so keys match regardless of
    // case.
    QTest::newRow("key-replaced") << bindBlock("\n", { "bind f8 \"buy awp;\"" }) << "F8"
                                  << ""
                                  << ""
                                  << "" << false << "Он заменил прежний бинд";
    QTest::newRow("read-fails") << QByteArray("echo hi\n") << "F8"
                                << "Нет прав на чтение этого файла."
                                << ""
                                << "" << false
                                << "Не удалось прочитать его: Нет прав на чтение этого файла.";
    // This file is one byte over 1 MiB and is refused.
    QTest::newRow("too-large") << QByteArray(1024 * 1024 + 1, '/') << "F8"
                               << ""
                               << ""
                               << "" << false << "Файл больше 1 МБ";
    // An opening marker with no closing line is refused as a broken block.
    QTest::newRow("block-broken") << "echo\n" + kBlockOpening + "\n"
                                  << "F8"
                                  << ""
                                  << ""
                                  << "" << false << "нет строки конца";
    QTest::newRow("copy-fails") << QByteArray("echo hi\n") << "F8"
                                << ""
                                << "Диск полон."
                                << "" << false
                                << "Не удалось сохранить копию файла перед изменением: Диск полон.";
    // The copy is made before the write fails. The file itself must still be unchanged.
    QTest::newRow("write-fails") << QByteArray("echo hi\n") << "F8"
                                 << ""
                                 << ""
                                 << "Нет прав на запись." << true
                                 << "Не удалось записать его: Нет прав на запись.";
    QTest::newRow("key-the-file-cannot-take") << QByteArray("echo hi\n") << "ф"
                                              << ""
                                              << ""
                                              << "" << false << "латинские буквы";
}

// What each state of the file leads to. On every refusal the file stays as
// it was and the error box names it.
void TestGameExport::file()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, readFailure);
    QFETCH(QString, copyFailure);
    QFETCH(QString, writeFailure);
    QFETCH(bool, copied);
    QFETCH(QString, says);

    Rig rig;
    rig.locator.games = { "/g1" };
    if (before != "<missing>")
        rig.files.files.insert(kConfig, before);
    rig.files.readFailure = readFailure;
    rig.files.copyFailure = copyFailure;
    rig.files.writeFailure = writeFailure;
    rig.write(key);

    // Every outcome, success or refusal, is reported in exactly one box.
    QCOMPARE(rig.dialogs.calls.size(), 1);
    const FakeDialogs::Call &box = rig.dialogs.calls.constFirst();
    QVERIFY2(box.text.contains(says), qPrintable(box.text));
    QCOMPARE(rig.files.copied, copied ? QStringList{ kConfig } : QStringList());
    // A refusal is told by its title. The expected refusal follows from `says`: every success
    // fragment begins with «Бинд», «Прежний» or «Он».
    const bool refused = box.title == u"Ошибка";
    QCOMPARE(refused,
        !says.startsWith(u"Бинд") && !says.startsWith(u"Прежний") && !says.startsWith(u"Он"));
    if (refused) {
        QCOMPARE(box.icon, platform::MessageIcon::Critical);
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(kConfig) + "» не изменён"),
            qPrintable(box.text));
        QCOMPARE(rig.files.written, QStringList());
        // The lookup defaults to the "<missing>" marker, so a file that did not exist must still
        // not exist.
        QCOMPARE(rig.files.files.value(kConfig, "<missing>"), before);
    } else {
        QCOMPARE(box.icon, platform::MessageIcon::Information);
        QCOMPARE(rig.files.written, QStringList{ kConfig });
        QVERIFY(rig.files.files.value(kConfig).contains("bind \"F8\" \"buy ak47;buy vesthelm;\""));
        if (copied)
            QCOMPARE(rig.files.files.value(kConfig + ".copy"), before);
    }
}

// A new file takes the system's line ends.
void TestGameExport::newFileLineEnds()
{
    for (const bool crLf : { false, true }) {
        Rig rig;
        rig.locator.games = { "/g1" };
        // `crLf` picks the line end the fake reports for the system, and the new file is built
        // with it.
        rig.files.crLf = crLf;
        rig.write();
        const QByteArray eol = crLf ? "\r\n" : "\n";
        QCOMPARE(rig.files.files.value(kConfig),
            bindBlock(eol, { "bind \"F8\" \"buy ak47;buy vesthelm;\"" }));
    }
}

void TestGameExport::warnings_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("customs");
    QTest::addColumn<QStringList>("warnings");

    // One warning covers another bind of the same key in the file, and another covers an
    // autoexec.cfg under custom, named in native separators.
    const QString line = QStringLiteral("Внимание: клавишу F8 в этом файле назначает и другая");
    const QString custom = QStringLiteral("Внимание: в папке игры есть и «%1»")
                               .arg(QDir::toNativeSeparators("/g1/custom/hud/cfg/autoexec.cfg"));
    QTest::newRow("none") << QByteArray("bind F9 +jump\n") << QStringList() << QStringList();
    // A bind of the key after the block also warns, and the key is matched regardless of case.
    QTest::newRow("key-bound-below-the-block") << bindBlock("\n", {}) + "bind \"f8\" \"+jump\"\n"
                                               << QStringList() << QStringList{ line };
    QTest::newRow("key-bound-above")
        << QByteArray("bind F8 +jump\n") << QStringList() << QStringList{ line };
    // The file is empty, but the locator reports a custom autoexec.cfg in the game folder.
    QTest::newRow("custom-autoexec")
        << QByteArray() << QStringList{ "/g1/custom/hud/cfg/autoexec.cfg" }
        << QStringList{ custom };
    QTest::newRow("both") << QByteArray("bind F8 +jump\n")
                          << QStringList{ "/g1/custom/hud/cfg/autoexec.cfg" }
                          << QStringList{ line, custom };
}

void TestGameExport::warnings()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, customs);
    QFETCH(QStringList, warnings);

    Rig rig;
    rig.locator.games = { "/g1" };
    rig.locator.customs = customs;
    rig.files.files.insert(kConfig, before);
    rig.write();
    QCOMPARE(rig.dialogs.titles(), QStringList{ "Бинд записан в игру" });
    // Counting «Внимание» ensures no warning appears beyond the expected ones.
    QCOMPARE(rig.lastText().count(u"Внимание"), warnings.size());
    for (const QString &warning : warnings)
        QVERIFY2(rig.lastText().contains(warning), qPrintable(rig.lastText()));
}

void TestGameExport::listAndRemove()
{
    Rig rig;
    rig.locator.games = { "/g1" };
    // The player's own lines contain non-ASCII bytes and CR LF. They must come through the
    // removals byte for byte.
    const QByteArray mine = "// \xcf\xf0\xe8\xe2\xe5\xf2\r\nfps_max 300";
    rig.files.files.insert(kConfig,
        mine + "\r\n"
            + bindBlock("\r\n",
                { "bind \"F8\" \"buy ak47;buy vesthelm;\"",
                    "bind \"KP_END\" \"buy m4a1;buy primammo;\"", "bind \"F6\" \"say gl hf\"" }));
    // Each removal index is used for one showing of the list. Row 0 drops F8, then row 1 of the
    // rest drops F6, and the third showing has no index left, so it ends.
    rig.prompts.removals = { 0, 1 };
    rig.game.manageBinds();

    QCOMPARE(rig.prompts.listPaths, QStringList{ kConfig });
    // Each line shows the key and the items its command buys. An unknown command is shown as it
    // stands.
    QCOMPARE(rig.prompts.listsShown,
        QList<QStringList>({
            { "F8 — CV-47 (AK-47), бронежилет и шлем",
                "KP_END — Maverick M4A1 Carbine, патроны к основному оружию", "F6 — say gl hf" },
            { "KP_END — Maverick M4A1 Carbine, патроны к основному оружию", "F6 — say gl hf" },
            { "KP_END — Maverick M4A1 Carbine, патроны к основному оружию" },
        }));
    QCOMPARE(rig.files.files.value(kConfig),
        mine + "\r\n" + bindBlock("\r\n", { "bind \"KP_END\" \"buy m4a1;buy primammo;\"" }));
    // Removing binds never makes a copy of the file.
    QCOMPARE(rig.files.copied, QStringList());
    QCOMPARE(rig.dialogs.titles(), QStringList({ "Бинд удалён", "Бинд удалён" }));
    // The removal box explains that the key keeps what it bought through config.cfg until it is
    // rebound or unbound.
    QVERIFY2(rig.dialogs.calls.at(0).text.contains(
                 "config.cfg: клавиша F8 будет покупать то же самое, пока вы не назначите на неё "
                 "что-то другое или не введёте в консоли игры unbind F8"),
        qPrintable(rig.dialogs.calls.at(0).text));
}

// The line stays listed, and the file as it was, when the write fails.
void TestGameExport::removeFails()
{
    Rig rig;
    rig.locator.games = { "/g1" };
    const QByteArray before = bindBlock("\n", { "bind \"F8\" \"buy ak47;\"" });
    rig.files.files.insert(kConfig, before);
    rig.files.writeFailure = QStringLiteral("Диск доступен только для чтения.");
    rig.prompts.removals = { 0 };
    rig.game.manageBinds();

    // The failed write leaves the line in place, so the list is shown a second time with it. With
    // no removal left, that showing ends.
    QCOMPARE(rig.prompts.listsShown, QList<QStringList>(2, { "F8 — CV-47 (AK-47)" }));
    QCOMPARE(rig.files.files.value(kConfig), before);
    QCOMPARE(rig.dialogs.titles(), QStringList{ "Ошибка" });
    QVERIFY(rig.lastText().contains("Диск доступен только для чтения."));
}

void TestGameExport::nothingWritten_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("title");

    // A missing file, a file without the block, and a block holding only a comment all get the
    // informational box. A closing marker alone is an error.
    QTest::newRow("no-file") << QByteArray("<missing>") << "Бинды в игре";
    QTest::newRow("no-block") << QByteArray("bind F8 +jump\n") << "Бинды в игре";
    QTest::newRow("empty-block") << bindBlock("\n", { "// mine" }) << "Бинды в игре";
    QTest::newRow("broken-block") << kBlockClosing << "Ошибка";
}

// Without binds of the program's the list is not shown at all.
void TestGameExport::nothingWritten()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, title);

    Rig rig;
    rig.locator.games = { "/g1" };
    if (before != "<missing>")
        rig.files.files.insert(kConfig, before);
    rig.game.manageBinds();
    QCOMPARE(rig.dialogs.titles(), QStringList{ title });
    // Each of these boxes names the file in native separators.
    QVERIFY(rig.lastText().contains(QDir::toNativeSeparators(kConfig)));
    QCOMPARE(rig.prompts.listsShown, QList<QStringList>());
    QCOMPARE(rig.files.written, QStringList());
}

// This runs after every test. It restores the environment only when endToEnd saved it, and
// clearing `m_home` keeps later runs from restoring again.
void TestGameExport::cleanup()
{
    if (!m_home.isNull()) {
        qputenv("HOME", m_home);
        qputenv("XDG_DATA_HOME", m_dataHome);
        m_home.clear();
    }
}

// The real search and files on a Steam tree in a temporary home: the
// player's own autoexec.cfg (Windows-1251, CR LF, no last line break) takes
// two keys, has one replaced and one removed, and keeps a copy of itself.
// Then, with no Steam at all, the folder named in the dialog.
void TestGameExport::endToEnd()
{
    QTemporaryDir root;
    const QString home = root.filePath("home");
    const QString steam = root.filePath("home/.local/share/Steam");
    const QString game = root.filePath("drive/lib/steamapps/common/Counter-Strike Source");
    const QByteArray mine =
        "// \xcc\xee\xe8 \xed\xe0\xf1\xf2\xf0\xee\xe9\xea\xe8\r\nbind F8 \"+jump\"";
    // The Steam library list names two libraries, and the second holds the app manifest whose
    // install folder is the game's.
    QVERIFY(plantTree(root.path(),
        QStringList{ "home/.local/share/Steam/steamapps/libraryfolders.vdf="
                     R"("libraryfolders" { "0" { "path" "{root}/home/.local/share/Steam" } )"
                     R"("1" { "path" "{root}/drive/lib" } })",
            "drive/lib/steamapps/appmanifest_240.acf="
            R"("AppState" { "appid" "240" "installdir" "Counter-Strike Source" })" }
            + gameAt("drive/lib/steamapps/common/Counter-Strike Source")));
    const QString config = game + "/cstrike/cfg/autoexec.cfg";
    {
        // The player's file is written raw, with CR LF and no final line break, so any change to
        // its own bytes shows in the comparisons.
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(mine);
    }

#ifdef Q_OS_WIN
    // On Windows, a fake registry entry points the search at the Steam folder in the tree.
    FakeRegistry registry;
    registry.values.insert("HKEY_CURRENT_USER\\Software\\Valve\\Steam|SteamPath|native", steam);
    platform::SteamGameLocator locator(
        [&] { return platform::windowsSteamCandidates(registry, QString(), QString()); });
    const QByteArray eol = "\r\n";
    Q_UNUSED(home);
#else
    // The environment is saved for cleanup, and HOME is pointed into the temporary tree before the
    // locator is built.
    m_home = qgetenv("HOME");
    m_dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", QFile::encodeName(home));
    qunsetenv("XDG_DATA_HOME");
    platform::SteamGameLocator locator;
    // The line end is CR LF on every platform because an existing file keeps its own line ends.
    const QByteArray eol = "\r\n"; // the file's own
#endif
    platform::QtGameFiles files;
    FakeDialogs dialogs;
    FakeSettings settings;
    FakeGamePrompts prompts;
    exporting::GameExport exporter({ dialogs, locator, files, settings, prompts });

    // F8 is added with a warning about the file's own F8 bind, and KP_END follows. Then f8
    // replaces F8, so the list holds f8 and KP_END, and removal index 1 drops KP_END.
    exporter.writeBind("F8", "buy ak47;buy vesthelm;");
    exporter.writeBind("KP_END", "buy m4a1;");
    exporter.writeBind("f8", "buy awp;buy flashbang;buy flashbang;");
    prompts.removals = { 1 };
    exporter.manageBinds();

    QCOMPARE(dialogs.titles(),
        QStringList({ "Бинд записан в игру", "Бинд записан в игру", "Бинд записан в игру",
            "Бинд удалён" }));
    QCOMPARE(prompts.listsShown,
        QList<QStringList>({ { "f8 — Magnum Sniper Rifle (AWP), световая граната ×2",
                                 "KP_END — Maverick M4A1 Carbine" },
            { "f8 — Magnum Sniper Rifle (AWP), световая граната ×2" } }));
    // The 4096-byte limit is far above this file's size.
    QCOMPARE(files.read(config, 4096).bytes,
        mine + eol + bindBlock(eol, { "bind \"f8\" \"buy awp;buy flashbang;buy flashbang;\"" }));
    // The copy of the player's file, made once.
    QCOMPARE(files.read(game + "/cstrike/cfg/autoexec-before-quorvane.cfg", 4096).bytes, mine);
    QVERIFY(!QFileInfo::exists(game + "/cstrike/cfg/autoexec-before-quorvane-2.cfg"));
    QVERIFY(dialogs.calls.at(0).text.contains("autoexec-before-quorvane.cfg"));
    QVERIFY(dialogs.calls.at(0).text.contains("Внимание: клавишу F8"));
    // The folder is compared as QFileInfo, so a differently spelled path to the same folder still
    // matches.
    QCOMPARE(QFileInfo(settings.value(exporting::gameFolderSetting()).toString()), QFileInfo(game));

    // No Steam: the game is where the player says, given by its cfg folder.
    QVERIFY(QDir(steam).removeRecursively());
    // Steam is removed and the game moved, and the same locator is reused with fresh settings and
    // prompts.
    QVERIFY(QDir(root.path()).mkdir("games") && QDir().rename(game, root.filePath("games/css")));
    FakeDialogs noSteamDialogs;
    FakeSettings freshSettings;
    FakeGamePrompts noSteamPrompts;
    noSteamDialogs.choices = { QStringLiteral("Указать папку игры…") };
    // The player names the cfg folder, yet the game folder two levels up is what gets remembered.
    noSteamPrompts.folders = { root.filePath("games/css/cstrike/cfg") };
#ifdef Q_OS_WIN
    // Clearing the registry leaves the Windows search without Steam as well.
    registry.values.clear();
#endif
    exporting::GameExport noSteam(
        { noSteamDialogs, locator, files, freshSettings, noSteamPrompts });
    noSteam.writeBind("F5", "buy deagle;");
    QCOMPARE(noSteamDialogs.titles(), QStringList({ "Игра не найдена", "Бинд записан в игру" }));
    QCOMPARE(
        freshSettings.value(exporting::gameFolderSetting()).toString(), root.filePath("games/css"));
    // The moved file keeps the earlier f8 bind and gains F5 after it in the same block.
    QCOMPARE(files.read(root.filePath("games/css/cstrike/cfg/autoexec.cfg"), 4096).bytes,
        mine + eol
            + bindBlock(eol,
                { "bind \"f8\" \"buy awp;buy flashbang;buy flashbang;\"",
                    "bind \"F5\" \"buy deagle;\"" }));
}

QTEST_GUILESS_MAIN(TestGameExport)
#include "tst_gameexport.moc"
