// Finding the game: Steam's text format, the folders Steam may be in, its
// libraries, the game's folder and its check, and the game's files on disk.
// Every tree is planted in a temporary folder.
#include "gamefakes.h"
#include "gametree.h"
#include "platform/gamefiles.h"
#include "platform/steam.h"
#include "platform/vdf.h"

#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using platform::GameFolderVerdict;

// Lets the verdict enum be a QTest data column and be fetched and compared.
Q_DECLARE_METATYPE(platform::GameFolderVerdict)

namespace {

// Makes paths relative to the temporary root, in the same order, so expected results can be
// written without the root's changing path.
QStringList relativeTo(const QString &root, const QStringList &paths)
{
    QStringList relative;
    for (const QString &path : paths)
        relative.append(QDir(root).relativeFilePath(path));
    return relative;
}

// Each key joins a registry key, a value name and a view with bars. windowsCandidates pairs such
// keys with values in a fake registry.
const QString kUser = QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam|SteamPath|native");
const QString kMachine32 =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Valve\\Steam|InstallPath|32");
const QString kMachine =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Valve\\Steam|InstallPath|native");

} // namespace

class TestSteam : public QObject
{
    Q_OBJECT

private slots:
    void libraryFile_data();
    void libraryFile();
    void manifest_data();
    void manifest();
    void gameFolder_data();
    void gameFolder();
    void search_data();
    void search();
    void windowsCandidates_data();
    void windowsCandidates();
    void autoexecPaths();
    void readFile();
    void writeFile();
    void keptCopies();
};

void TestSteam::libraryFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("folders");

    // Only the "path" of each numbered child is listed. Label, contentid and the nested apps block
    // are passed over.
    QTest::newRow("current-format") << QByteArray(R"("libraryfolders"
{
	"0"
	{
		"path"		"C:\\Program Files (x86)\\Steam"
		"label"		""
		"contentid"		"7314160817414786585"
		"apps"
		{
			"240"		"4512347891"
		}
	}
	"1"
	{
		"path"		"D:\\SteamLibrary"
		"label"		""
	}
}
)") << QStringList{ "C:\\Program Files (x86)\\Steam", "D:\\SteamLibrary" };
    // In the old format, numbered keys with plain string values are the libraries.
    // TimeNextStatsReport and ContentStatsID are not numbers, so they are left out.
    QTest::newRow("old-format") << QByteArray(R"("LibraryFolders"
{
	"TimeNextStatsReport"		"1601234567"
	"ContentStatsID"		"-4437312121496463843"
	"1"		"G:\\SteamLibrary"
	"2"		"/mnt/games/Steam"
}
)") << QStringList{ "G:\\SteamLibrary", "/mnt/games/Steam" };
    // Both the root name and "path" are matched in any case.
    QTest::newRow("keys-in-any-case")
        << QByteArray(R"("LIBRARYFOLDERS" { "0" { "PATH" "/a" } "1" { "Path" "/b" } })")
        << QStringList{ "/a", "/b" };
    // A doubled backslash and a backslash before a quote are decoded. A backslash before n stays
    // as the two characters, so the second library ends in a literal backslash and n, not a
    // newline.
    QTest::newRow("escapes") << QByteArray(
        R"("libraryfolders" { "1" "D:\\Games \"new\"\\Steam" "2" "E:\\x\n" })")
                             << QStringList{ "D:\\Games \"new\"\\Steam", "E:\\x\\n" };
    // A double slash starts a comment that runs to the end of the line. This also hides a whole
    // entry.
    QTest::newRow("comments") << QByteArray(R"(// written by Steam
"libraryfolders" // the list
{
	// "0" "/commented"
	"1" "/games" // a library
}
)") << QStringList{ "/games" };
    // Unquoted tokens are read as well, and braces end a token, so "0{path" splits into three
    // tokens.
    QTest::newRow("bare-tokens") << QByteArray("libraryfolders{0{path /mnt/g}1 /mnt/h}")
                                 << QStringList{ "/mnt/g", "/mnt/h" };
    // Only all-digit keys count. "contentstatsid" is dropped even though its value is "1", and
    // "x1" is dropped along with its path.
    QTest::newRow("non-numbered-children-ignored")
        << QByteArray(R"("libraryfolders" { "contentstatsid" "1" "1" "/a" "x1" { "path" "/b" } })")
        << QStringList{ "/a" };
    // A bracketed condition after a value is skipped rather than read as the next key.
    QTest::newRow("condition-after-a-value")
        << QByteArray(R"("libraryfolders" { "1" "/a" [$LINUX] "2" "/b" })")
        << QStringList{ "/a", "/b" };
    QTest::newRow("utf8-path") << QByteArray(R"("libraryfolders" { "1" "/mnt/игры" })")
                               << QStringList{ "/mnt/игры" };
    QTest::newRow("other-root") << QByteArray(R"("AppState" { "1" "/a" })") << QStringList();
    QTest::newRow("empty") << QByteArray() << QStringList();
    // Each malformed text below gives an empty list, not the libraries read before the fault. For
    // example, an unclosed brace still yields nothing rather than "/a".
    QTest::newRow("unclosed-quote") << QByteArray(R"("libraryfolders" { "1" "/a)") << QStringList();
    QTest::newRow("unclosed-brace")
        << QByteArray(R"("libraryfolders" { "1" "/a")") << QStringList();
    QTest::newRow("stray-brace") << QByteArray(R"("libraryfolders" { "1" "/a" } })")
                                 << QStringList();
    QTest::newRow("key-without-value")
        << QByteArray(R"("libraryfolders" { "1" })") << QStringList();
    // Four raw bytes, including a NUL and 0xff, give no libraries.
    QTest::newRow("binary") << QByteArray("\x00\x01{\xff", 4) << QStringList();
}

void TestSteam::libraryFile()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, folders);
    QCOMPARE(platform::libraryFolders(text), folders);
}

void TestSteam::manifest_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("installDir");

    // The nested UserConfig block does not hide the installdir value.
    QTest::newRow("steam-s-own") << QByteArray(R"("AppState"
{
	"appid"		"240"
	"Universe"		"1"
	"name"		"Counter-Strike: Source"
	"StateFlags"		"4"
	"installdir"		"Counter-Strike Source"
	"UserConfig"
	{
		"language"		"russian"
	}
}
)") << "Counter-Strike Source";
    QTest::newRow("keys-in-any-case")
        << QByteArray(R"("appstate" { "InstallDir" "CSS" })") << "CSS";
    // A missing installdir and broken text both give an empty name.
    QTest::newRow("none") << QByteArray(R"("AppState" { "appID" "240" })") << "";
    QTest::newRow("broken") << QByteArray(R"("AppState" { "installdir" "CSS")") << "";
}

void TestSteam::manifest()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, installDir);
    QCOMPARE(platform::manifestInstallDir(text), installDir);
}

void TestSteam::gameFolder_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<GameFolderVerdict>("verdict");

    // Rows list the picked path and the expected folder, both relative to the temporary root.
    // Picking cstrike or cstrike/cfg leads up to the game folder itself.
    const QStringList game = gameAt("css");
    QTest::newRow("game-folder") << game << "css"
                                 << "css" << GameFolderVerdict::Game;
    QTest::newRow("its-cstrike") << game << "css/cstrike"
                                 << "css" << GameFolderVerdict::Game;
    QTest::newRow("its-cfg") << game << "css/cstrike/cfg"
                             << "css" << GameFolderVerdict::Game;
    // A trailing slash on the picked path does not change the result.
    QTest::newRow("cfg-with-a-slash") << game << "css/cstrike/cfg/"
                                      << "css" << GameFolderVerdict::Game;
    // Either gameinfo.txt or a cfg folder marks cstrike. hl2.exe, cstrike.sh and cstrike_win64.exe
    // each count as a launcher.
    QTest::newRow("gameinfo-without-cfg")
        << QStringList{ "css/cstrike/gameinfo.txt", "css/hl2.exe" } << "css"
        << "css" << GameFolderVerdict::Game;
    QTest::newRow("cfg-without-gameinfo-linux-launcher")
        << QStringList{ "css/cstrike/cfg/", "css/cstrike.sh" } << "css"
        << "css" << GameFolderVerdict::Game;
    QTest::newRow("64-bit-launcher")
        << QStringList{ "css/cstrike/cfg/", "css/cstrike_win64.exe" } << "css/cstrike"
        << "css" << GameFolderVerdict::Game;
    // Folder and launcher names are matched in any case.
    QTest::newRow("names-in-other-case")
        << QStringList{ "css/Cstrike/CFG/", "css/HL2.EXE" } << "css/Cstrike/CFG"
        << "css" << GameFolderVerdict::Game;
    // cstrike beside hl.exe gives OlderGame, and picking its cstrike still leads up to cs16.
    QTest::newRow("older-game") << QStringList{ "cs16/cstrike/config.cfg", "cs16/hl.exe" } << "cs16"
                                << "cs16" << GameFolderVerdict::OlderGame;
    QTest::newRow("older-game-s-cstrike")
        << QStringList{ "cs16/cstrike/config.cfg", "cs16/hl.exe" } << "cs16/cstrike"
        << "cs16" << GameFolderVerdict::OlderGame;
    QTest::newRow("no-launcher") << QStringList{ "css/cstrike/cfg/" } << "css"
                                 << "css" << GameFolderVerdict::NoLauncher;
    // With no cstrike, the picked folder is kept as given. tool/cfg is not walked up, because its
    // parent is not cstrike.
    QTest::newRow("no-cstrike") << QStringList{ "docs/a.txt" } << "docs"
                                << "docs" << GameFolderVerdict::NoCstrike;
    QTest::newRow("a-cfg-of-something-else") << QStringList{ "tool/cfg/a.cfg" } << "tool/cfg"
                                             << "tool/cfg" << GameFolderVerdict::NoCstrike;
    // A folder named hl2.exe is not a launcher.
    QTest::newRow("launcher-is-a-folder")
        << QStringList{ "css/cstrike/cfg/", "css/hl2.exe/" } << "css"
        << "css" << GameFolderVerdict::NoLauncher;
    // Nothing is planted, so the path is kept and the verdict is Missing.
    QTest::newRow("missing") << QStringList() << "gone"
                             << "gone" << GameFolderVerdict::Missing;
}

void TestSteam::gameFolder()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, picked);
    QFETCH(QString, folder);
    QFETCH(GameFolderVerdict, verdict);

    QTemporaryDir root;
    QVERIFY(plantTree(root.path(), entries));
    // found.path is compared relative to the root, so rows name folders without the temporary
    // prefix.
    const platform::GameFolder found = platform::pickedGameFolder(root.filePath(picked));
    QCOMPARE(QDir(root.path()).relativeFilePath(found.path), folder);
    QCOMPARE(found.verdict, verdict);
}

void TestSteam::search_data()
{
    QTest::addColumn<QStringList>("entries");
    // An empty value leaves XDG data home unset. Any other value is a folder under the root.
    QTest::addColumn<QString>("xdgDataHome");
    QTest::addColumn<QStringList>("games");

    const QString common = QStringLiteral("/steamapps/common/Counter-Strike Source");
    const QString native = QStringLiteral("home/.local/share/Steam");
    const QString flatpak = QStringLiteral("home/.var/app/com.valvesoftware.Steam");
    const QString snap = QStringLiteral("home/snap/steam/common/.local/share/Steam");

    QTest::newRow("native") << gameAt(native + common) << "" << QStringList{ native + common };
    // When XDG data home is set, data/Steam is searched and the game under ~/.local/share is not
    // reported.
    QTest::newRow("xdg-data-home") << gameAt("data/Steam" + common) + gameAt(native + common)
                                   << "data" << QStringList{ "data/Steam" + common };
    QTest::newRow("debian-installation")
        << gameAt("home/.steam/debian-installation" + common) << ""
        << QStringList{ "home/.steam/debian-installation" + common };
    QTest::newRow("flatpak") << gameAt(flatpak + "/.local/share/Steam" + common) << ""
                             << QStringList{ flatpak + "/.local/share/Steam" + common };
    QTest::newRow("flatpak-older-folder") << gameAt(flatpak + "/data/Steam" + common) << ""
                                          << QStringList{ flatpak + "/data/Steam" + common };
    QTest::newRow("snap") << gameAt(snap + common) << "" << QStringList{ snap + common };
    QTest::newRow("steamapps-capitalised")
        << gameAt(native + "/SteamApps/common/Counter-Strike Source") << ""
        << QStringList{ native + "/SteamApps/common/Counter-Strike Source" };
    // Library rows write {root} in file text where the temporary root's path goes. The expected
    // games are given relative to that root.
    QTest::newRow("library-in-steamapps-file") << QStringList{ native
        + "/steamapps/libraryfolders.vdf="
          R"("libraryfolders" { "0" { "path" "{root}/drive/lib" } })" }
            + gameAt("drive/lib" + common) << ""
                                               << QStringList{ "drive/lib" + common };
    QTest::newRow("library-in-config-file-old-format") << QStringList{ native + "/steamapps/",
        native + R"(/config/libraryfolders.vdf="LibraryFolders" { "1" "{root}/drive/old" })" }
            + gameAt("drive/old" + common) << "" << QStringList{ "drive/old" + common };
    // The Steam folder's own game comes first, then the libraries: steamapps' file before
    // config's.
    QTest::newRow("both-files-and-the-steam-folder") << QStringList{ native
            + "/steamapps/libraryfolders.vdf="
              R"("libraryfolders" { "1" { "path" "{root}/drive/a" } })",
        native
            + R"(/config/libraryfolders.vdf="libraryfolders" { "1" { "path" "{root}/drive/b" } })" }
            + gameAt(native + common) + gameAt("drive/a" + common) + gameAt("drive/b" + common)
                                                     << ""
                                                     << QStringList{ native + common,
                                                            "drive/a" + common,
                                                            "drive/b" + common };
    // The same library, written with and without a trailing slash, is reported once.
    QTest::newRow("library-listed-twice-counts-once") << QStringList{
        native
        + "/steamapps/libraryfolders.vdf="
          R"("libraryfolders" { "0" { "path" "{root}/drive/lib" } "1" { "path" "{root}/drive/lib/" } })"
    } + gameAt("drive/lib" + common) << "" << QStringList{ "drive/lib" + common };
    // A library path written as the real home's .local/share is found inside the Flatpak's own
    // home folder.
    QTest::newRow("flatpak-library-in-its-own-home")
        << QStringList{ flatpak
               + "/.local/share/Steam/steamapps/libraryfolders.vdf="
                 R"("libraryfolders" { "1" { "path" "{root}/home/.local/share/Steam/extra" } })" }
            + gameAt(flatpak + "/.local/share/Steam/extra" + common)
        << "" << QStringList{ flatpak + "/.local/share/Steam/extra" + common };
    // The manifest's installdir names the folder under common in place of the usual one.
    QTest::newRow("manifest-names-the-folder")
        << QStringList{ native
               + "/steamapps/appmanifest_240.acf="
                 R"("AppState" { "appid" "240" "installdir" "CSS Beta" })" }
            + gameAt(native + "/steamapps/common/CSS Beta")
        << "" << QStringList{ native + "/steamapps/common/CSS Beta" };
    // An installdir climbing out of common is ignored, and the usual folder is still found.
    QTest::newRow("manifest-out-of-common-is-ignored") << QStringList{ native
        + "/steamapps/appmanifest_240.acf="
          R"("AppState" { "installdir" "../../.." })" }
            + gameAt(native + common) << "" << QStringList{ native + common };
    // Broken manifests, broken library files and libraries that are gone each stop only their own
    // lookup. The Steam folder is still searched.
    QTest::newRow("broken-manifest-usual-folder")
        << QStringList{ native + "/steamapps/appmanifest_240.acf={{" } + gameAt(native + common)
        << "" << QStringList{ native + common };
    QTest::newRow("broken-library-file-steam-folder-still-searched") << QStringList{
        native + "/steamapps/libraryfolders.vdf=\"libraryfolders\" {"
    } + gameAt(native + common) << "" << QStringList{ native + common };
    QTest::newRow("library-that-is-gone") << QStringList{ native
        + "/steamapps/libraryfolders.vdf="
          R"("libraryfolders" { "1" "{root}/drive/unplugged" })" }
            + gameAt(native + common) << ""
                                          << QStringList{ native + common };
    // An older game in the usual folder is not reported as the game.
    QTest::newRow("older-game-is-not-it")
        << QStringList{ native + common + "/cstrike/config.cfg", native + common + "/hl.exe" } << ""
        << QStringList();
    // Steam folders without steamapps yield no game.
    QTest::newRow("steam-folder-without-steamapps")
        << QStringList{ "home/.steam/steam/", "home/.steam/root/config/" } << "" << QStringList();
    QTest::newRow("no-steam") << QStringList{ "home/" } << "" << QStringList();
#ifdef Q_OS_UNIX
    // ~/.steam/steam and ~/.steam/root are links to the install Steam made.
    QTest::newRow("linked-steam-folder-counts-once") << QStringList{
        "home/.steam/steam->" + native, "home/.steam/root->" + native
    } + gameAt(native + common) << "" << QStringList{ native + common };
#endif
}

void TestSteam::search()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, xdgDataHome);
    QFETCH(QStringList, games);

    QTemporaryDir root;
    QVERIFY(plantTree(root.path(), entries));
    const QString home = root.filePath("home");
    const QString data = xdgDataHome.isEmpty() ? QString() : root.filePath(xdgDataHome);
    // The locator asks this function for the folders Steam may be in. Here they are the Linux ones
    // under the planted home and data folders.
    platform::SteamGameLocator locator([&] { return platform::linuxSteamCandidates(home, data); });
    QCOMPARE(relativeTo(root.path(), locator.findGames()), games);
}

void TestSteam::windowsCandidates_data()
{
    // Alternating registry key and value. A trailing unpaired entry is skipped by the loop below.
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("programFilesX86");
    QTest::addColumn<QStringList>("candidates");

    // User value first, then the 32-bit machine view, then the native view, then the Program Files
    // folders. Backslashes become forward slashes and a trailing separator is dropped, but case is
    // kept.
    QTest::newRow("all-in-order") << QStringList{ kUser, "c:/program files (x86)/steam", kMachine32,
        "D:\\Steam", kMachine, "E:\\Steam\\" }
                                  << "C:\\Program Files (x86)"
                                  << QStringList{ "c:/program files (x86)/steam", "D:/Steam",
                                         "E:/Steam", "C:/Program Files (x86)/Steam",
                                         "C:/Program Files/Steam" };
    QTest::newRow("no-registry") << QStringList() << "C:\\Program Files (x86)"
                                 << QStringList{ "C:/Program Files (x86)/Steam",
                                        "C:/Program Files/Steam" };
    // With no Program Files (x86) folder given, the registry value still supplies that path,
    // followed by the Program Files one.
    QTest::newRow("machine-only-32-bit-view")
        << QStringList{ kMachine32, "C:\\Program Files (x86)\\Steam" } << ""
        << QStringList{ "C:/Program Files (x86)/Steam", "C:/Program Files/Steam" };
}

void TestSteam::windowsCandidates()
{
    QFETCH(QStringList, values);
    QFETCH(QString, programFilesX86);
    QFETCH(QStringList, candidates);

    FakeRegistry registry;
    for (qsizetype i = 0; i + 1 < values.size(); i += 2)
        registry.values.insert(values.at(i), values.at(i + 1));
    // The Program Files folder is fixed. Only the x86 folder changes from row to row.
    QCOMPARE(platform::windowsSteamCandidates(registry, programFilesX86, "C:\\Program Files"),
        candidates);
}

// The file the bind goes into, and the ones that may run in its place.
void TestSteam::autoexecPaths()
{
    // Game b has its own autoexec plus custom ones. Game c has no cfg folder, and game a has no
    // autoexec at all.
    QTemporaryDir root;
    QVERIFY(plantTree(root.path(),
        gameAt("a") + gameAt("b")
            + QStringList{ "b/cstrike/cfg/autoexec.cfg", "b/cstrike/custom/hud/cfg/autoexec.cfg",
                "b/cstrike/custom/maps/materials/", "b/cstrike/custom/z/cfg/AUTOEXEC.CFG",
                "c/cstrike/gameinfo.txt", "c/hl2.exe" }));
    // The locator never asks for candidates here, since each call gets a game folder directly.
    platform::SteamGameLocator locator([] { return QStringList(); });
    // The path into cstrike/cfg is given whether or not the file or its folder exists yet.
    QCOMPARE(locator.autoexecPath(root.filePath("a")), root.filePath("a/cstrike/cfg/autoexec.cfg"));
    QCOMPARE(locator.autoexecPath(root.filePath("c")), root.filePath("c/cstrike/cfg/autoexec.cfg"));
    QCOMPARE(locator.customAutoexecs(root.filePath("a")), QStringList());
    QCOMPARE(relativeTo(root.path(), locator.customAutoexecs(root.filePath("b"))),
        QStringList(
            { "b/cstrike/custom/hud/cfg/autoexec.cfg", "b/cstrike/custom/z/cfg/AUTOEXEC.CFG" }));
}

void TestSteam::readFile()
{
    QTemporaryDir root;
    // "ten" is exactly at the 10-byte limit used below, and "eleven" is one byte over.
    QVERIFY(plantTree(root.path(), { "ten=0123456789", "eleven=0123456789A", "folder.cfg/" }));
    platform::QtGameFiles files;
    using platform::FileRead;

    // The limit is inclusive, so a 10-byte file with a limit of 10 is read whole.
    FileRead read = files.read(root.filePath("ten"), 10);
    QCOMPARE(read.status, FileRead::Read);
    QCOMPARE(read.bytes, "0123456789");
    read = files.read(root.filePath("eleven"), 10);
    // A file over the limit gives TooLarge and no bytes at all.
    QCOMPARE(read.status, FileRead::TooLarge);
    QVERIFY(read.bytes.isEmpty());
    QCOMPARE(files.read(root.filePath("none"), 10).status, FileRead::Missing);
    // A folder in place of the file gives Failed with a reason.
    read = files.read(root.filePath("folder.cfg"), 10);
    QCOMPARE(read.status, FileRead::Failed);
    QVERIFY(!read.reason.isEmpty());

#ifdef Q_OS_UNIX
    // Whoever may read anything (root) reads this file too.
    if (geteuid() != 0) {
        // Clearing every permission makes the read fail with the fixed message. This is skipped
        // for root, which may read it anyway.
        QFile::setPermissions(root.filePath("ten"), {});
        read = files.read(root.filePath("ten"), 10);
        QCOMPARE(read.status, FileRead::Failed);
        QCOMPARE(read.reason, "Нет прав на чтение этого файла.");
    }
#endif
}

void TestSteam::writeFile()
{
    QTemporaryDir root;
    QVERIFY(plantTree(root.path(), { "game/cstrike/gameinfo.txt", "game/locked.cfg=old" }));
    platform::QtGameFiles files;

    const QString fresh = root.filePath("game/cstrike/cfg/autoexec.cfg");
    // An empty reason means success. The missing cfg folder is made on the way.
    QCOMPARE(files.write(fresh, "bind\r\n"), QString());
    // The bytes are written as given, CRLF included.
    QCOMPARE(files.read(fresh, 100).bytes, "bind\r\n");

    const QString locked = root.filePath("game/locked.cfg");
    QFile::setPermissions(locked, QFileDevice::ReadOwner);
    // A read-only file gives a reason, and the owner's write permission is given back before its
    // content is checked. The failed write leaves "old" in place.
    QVERIFY(!files.write(locked, "new").isEmpty());
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(files.read(locked, 100).bytes, "old");

    // A file where the folder should be.
    QVERIFY(plantTree(root.path(), { "blocked" }));
    // A plain file named "blocked" stands where the folder is needed. The reason names the folder
    // that could not be made, in native separators.
    const QString reason = files.write(root.filePath("blocked/cfg/autoexec.cfg"), "x");
    QVERIFY2(reason.contains(QDir::toNativeSeparators(root.filePath("blocked/cfg"))),
        qPrintable(reason));
}

void TestSteam::keptCopies()
{
    // Copy 1 gets no number. Later copies get "-N" before the extension.
    QCOMPARE(platform::keptCopyName("autoexec.cfg", 1), "autoexec-before-quorvane.cfg");
    QCOMPARE(platform::keptCopyName("autoexec.cfg", 3), "autoexec-before-quorvane-3.cfg");

    QTemporaryDir root;
    QVERIFY(plantTree(
        root.path(), { "cfg/autoexec.cfg=mine", "cfg/autoexec-before-quorvane.cfg=first copy" }));
    platform::QtGameFiles files;
    QString reason;
    // The first free name is taken. Because the unnumbered copy exists, this one is numbered 2 and
    // the earlier copy is left untouched.
    const QString copy = files.keepCopy(root.filePath("cfg/autoexec.cfg"), "mine", reason);
    QCOMPARE(copy, root.filePath("cfg/autoexec-before-quorvane-2.cfg"));
    QCOMPARE(reason, QString());
    QCOMPARE(files.read(copy, 100).bytes, "mine");
    QCOMPARE(
        files.read(root.filePath("cfg/autoexec-before-quorvane.cfg"), 100).bytes, "first copy");

    // When the folder is missing, an empty path is returned and the reason is filled in.
    QVERIFY(files.keepCopy(root.filePath("nowhere/autoexec.cfg"), "x", reason).isEmpty());
    QVERIFY(!reason.isEmpty());
}

QTEST_GUILESS_MAIN(TestSteam)
#include "tst_steam.moc"
