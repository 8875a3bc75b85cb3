// The exports: the clipboard, and the instruction file beside the program;
// the game only where all exports stop alike (tst_gameexport has the rest).
#include "export/exports.h"
#include "export/windows1251.h"
#include "fakes.h"
#include "gamefakes.h"
#include "model/purchase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

// The confirmation the clipboard export shows, compared with the first box's text in
// clipboardWithKey; it opens and ends with CR breaks, two at the end.
const QString kClipboardConfirmation =
    QStringLiteral("\rГотовый бинд покупки скопирован в буфер обмена.\rВставьте в игре код в "
                   "консоль и нажмите Enter!\rДля более подробного описания действий\rсохраните "
                   "бинд в файл txt.\r\r");

// Unreadable files give "<missing>" rather than empty bytes, so a comparison against an expected
// file can never pass just because the file is gone or cannot be opened.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The tests folder comes from a build macro joined to the literal; the name fills %1, so
// "bind-f5.txt" reads data/bind-f5.txt under that folder.
QByteArray fixture(const char *name)
{
    return readFile(QStringLiteral(QUORVANE_TESTS_DIR "/data/%1").arg(QLatin1String(name)));
}

// Picks which command runExport calls; exportStops runs all three against the same services.
enum class Export { Clipboard, File, Game };

// Builds a fresh Exports for each call, so state carries over between runs only through the
// services passed in. The one FakeDialogs fills two slots of the service list, so boxes reached
// through either land in its single calls record; the game slots take FakeGame's members.
void runExport(Export which, model::Purchase &purchase, FakeDialogs &dialogs,
    platform::Clipboard &clipboard, platform::TextFiles &files, FakeGame &game)
{
    exporting::Exports exports({ dialogs, clipboard, files, dialogs, game.locator, game.files,
        game.settings, game.prompts });
    // Each case calls exactly one command; no value falls through to another.
    switch (which) {
    case Export::Clipboard:
        exports.copyBind(purchase);
        break;
    case Export::File:
        exports.saveFile(purchase);
        break;
    case Export::Game:
        exports.writeToGame(purchase);
        break;
    }
}

// The export commands with only the services a test gives them.
void copyBind(model::Purchase &purchase, FakeDialogs &dialogs, FakeClipboard &clipboard)
{
    // The clipboard export gets a file service rooted at a path the test never creates and a fresh
    // FakeGame, so only the dialogs and the clipboard carry results back.
    FilesIn unused(QStringLiteral("/nonexistent"));
    FakeGame game;
    runExport(Export::Clipboard, purchase, dialogs, clipboard, unused, game);
}

// A purchase of one item, with the key F5.
model::Purchase keyedPurchase(QStringView item)
{
    // The key is set first, so exports of this purchase have a key from the start and ask no
    // prompt.
    model::Purchase purchase;
    purchase.setKey(QStringLiteral("F5"));
    purchase.selectOption(item);
    return purchase;
}

void saveFile(model::Purchase &purchase, FakeDialogs &dialogs, platform::TextFiles &files)
{
    // The clipboard and game fakes are thrown away; only the dialogs and the files given are
    // checked.
    FakeClipboard unused;
    FakeGame game;
    runExport(Export::File, purchase, dialogs, unused, files, game);
}

} // namespace

// Small file systems mounted for a test and taken down after it.
class Mounts
{
public:
    // Returns false where the mount cannot be made, on other platforms or without root, so the
    // caller can skip instead of failing.
    bool mount(const QString &where, bool readOnly)
    {
#ifdef Q_OS_LINUX
        // An effective user id other than 0 means no privilege to mount, so no attempt is made.
        if (geteuid() != 0)
            return false;
        const QByteArray path = QFile::encodeName(where);
        // A 64k tmpfs fills after about sixteen 4096-byte blocks, keeping the disk-full case
        // quick; readOnly mounts it with MS_RDONLY.
        if (::mount("tmpfs", path.constData(), "tmpfs", readOnly ? MS_RDONLY : 0, "size=64k") != 0)
            return false;
        // Only mounts that succeeded are recorded, so the destructor takes down nothing it did not
        // put up.
        m_points.append(path);
        return true;
#else
        Q_UNUSED(where);
        Q_UNUSED(readOnly);
        return false;
#endif
    }
    // Unmounts every recorded point when the object goes; results of umount are not checked.
    ~Mounts()
    {
#ifdef Q_OS_LINUX
        for (const QByteArray &path : std::as_const(m_points))
            ::umount(path.constData());
#endif
    }

private:
    // Mount points in the file system's encoding, as the C calls take them.
    QList<QByteArray> m_points;
};

class TestExports : public QObject
{
    Q_OBJECT

private slots:
    void clipboardWithKey();
    void clipboardWithoutKey();
    void exportStops_data();
    void exportStops();
    void fileBytesMatchGolden();
    void windows1251_data();
    void windows1251();
    void saveWritesFileAndConfirms();
    void saveTwiceKeepsSecond();
    void saveFailures_data();
    void saveFailures();
    void saveElsewhere();
    void savePlace_data();
    void savePlace();
    void saveElsewhereCancelledOrFailing();
    void saveRefusesUnencodableKey();
};

// Copies the same purchase twice through the same fakes to show that each copy clears before it
// sets and shows its own confirmation.
void TestExports::clipboardWithKey()
{
    model::Purchase purchase = keyedPurchase(u"ak47");
    FakeDialogs dialogs;
    FakeClipboard clipboard;

    for (int run = 0; run < 2; ++run)
        copyBind(purchase, dialogs, clipboard);

    QCOMPARE(clipboard.operations, (QStringList{ "clear", "set", "clear", "set" }));
    QCOMPARE(clipboard.text, R"(bind "F5" "buy ak47;")");
    QCOMPARE(dialogs.titles(), (QStringList{ "Создание бинда", "Создание бинда" }));
    QCOMPARE(dialogs.calls.first().text, kClipboardConfirmation);
    QCOMPARE(dialogs.calls.first().icon, platform::MessageIcon::Information);
}

void TestExports::clipboardWithoutKey()
{
    // No key set: the export first reports the missing key, then asks for one, and the queued "F9"
    // answers that prompt.
    model::Purchase purchase;
    purchase.selectOption(u"deagle");
    FakeDialogs dialogs;
    dialogs.answers = { QStringLiteral("F9") };
    FakeClipboard clipboard;
    copyBind(purchase, dialogs, clipboard);

    QCOMPARE(dialogs.titles(), (QStringList{ "Ошибка", "Назначение кнопки", "Создание бинда" }));
    QCOMPARE(clipboard.text, R"(bind "F9" "buy deagle;")");
}

// Nothing to export: nothing picked, or the prompt for the missing key
// cancelled. The clipboard, the file, the game and the key stay as they
// were, and no box reports a success.
void TestExports::exportStops_data()
{
    // Whether a grenade is ticked, the key already set, the answers queued for key prompts, and
    // the box titles expected in order.
    QTest::addColumn<bool>("picked");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("titles");

    const QStringList asked = { "Ошибка", "Назначение кнопки" };
    QTest::newRow("nothing-picked")
        << false << "F5" << QStringList() << QStringList{ "Нечего покупать" };
    // The queued "F5" goes unused: an empty pick stops the export before any key is asked for.
    QTest::newRow("nothing-picked-no-key-asks-nothing")
        << false << "" << QStringList{ "F5" } << QStringList{ "Нечего покупать" };
    QTest::newRow("prompt-cancelled") << true << "" << QStringList() << asked;
    // An empty answer stops the export just as a cancelled prompt does.
    QTest::newRow("prompt-left-empty") << true << "" << QStringList{ "" } << asked;
    // "ESCAPE" is refused as unavailable and the prompt comes back; with no answer left it ends
    // like the cancelled row.
    QTest::newRow("reserved-key-then-cancel")
        << true << "" << QStringList{ "ESCAPE" }
        << asked + QStringList{ "Клавиша недоступна", "Назначение кнопки" };
}

void TestExports::exportStops()
{
    QFETCH(bool, picked);
    QFETCH(QString, key);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, titles);

    // An earlier file is written first, so any overwrite by the file export would show.
    const QByteArray earlier = "earlier file\r\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(exporting::bindFileName());
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    FilesIn files(dir.path());
    FakeClipboard clipboard;
    FakeGame game;
    // Each export gets a fresh purchase and fresh dialogs but shares the clipboard, files and
    // game, so the checks after the loop cover all three at once.
    for (const Export which : { Export::Clipboard, Export::File, Export::Game }) {
        model::Purchase purchase;
        purchase.setKey(key);
        if (picked)
            purchase.setCheck(u"hegrenade", model::CheckState::Ticked);
        FakeDialogs dialogs;
        dialogs.answers = answers;
        runExport(which, purchase, dialogs, clipboard, files, game);

        QCOMPARE(dialogs.titles(), titles);
        // The key stays as it was, even after a prompt that was answered.
        QCOMPARE(purchase.selection().key, key);
        if (!picked) {
            const FakeDialogs::Call &box = dialogs.calls.first();
            QCOMPARE(box.icon, platform::MessageIcon::Information);
            QCOMPARE(box.text, "Отметьте хотя бы один предмет, и бинд купит его.");
        }
    }
    QVERIFY(clipboard.operations.isEmpty());
    QCOMPARE(readFile(path), earlier);
    // Zero searches shows the game export stopped before looking for the game.
    QCOMPARE(game.locator.searches, 0);
}

void TestExports::fileBytesMatchGolden()
{
    model::Purchase purchase;
    purchase.setKey(QStringLiteral("F5"));
    purchase.selectOption(u"ak47");
    purchase.setCheck(u"primammo", model::CheckState::Ticked);
    purchase.selectOption(u"vesthelm");
    const QString line = model::composeBindLine(purchase.selection());

    // The bytes are checked whole against the stored file, then line by line for their endings.
    const QByteArray bytes = exporting::bindFileBytes(line);
    QCOMPARE(bytes, fixture("bind-f5.txt"));
    // Splitting on LF: 19 lines each ended with CR LF give 20 pieces, the last one empty.
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 20); // 19 lines, each ended, the last one too
    QVERIFY(lines.last().isEmpty());
    // Each piece ends with exactly one CR, so every line ends CR LF and no bare CR appears inside
    // a line.
    for (int i = 0; i < 19; ++i)
        QVERIFY2(
            lines[i].endsWith('\r') && lines[i].count('\r') == 1, qPrintable(QString::number(i)));
    // Line 7 is the clipboard's text for the same selection.
    QCOMPARE(lines[6].chopped(1), line.toLatin1());
}

void TestExports::windows1251_data()
{
    // Rows that cannot be encoded carry empty bytes, which are never compared.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("encodable");

    QTest::newRow("ascii") << "bind \"F5\"" << QByteArray("bind \"F5\"") << true;
    QTest::newRow("cyrillic-edges") << "АЯаяЁё" << QByteArray("\xC0\xDF\xE0\xFF\xA8\xB8") << true;
    QTest::newRow("tilde-and-arrow") << "ё~->" << QByteArray("\xB8~->") << true;
    QTest::newRow("dash-and-quotes") << "—«»№" << QByteArray("\x97\xAB\xBB\xB9") << true;
    // Characters outside the code page: toWindows1251 gives no value at all.
    QTest::newRow("emoji") << "F\U0001F600" << QByteArray() << false;
    QTest::newRow("latin-accent") << "é" << QByteArray() << false;
    QTest::newRow("cjk") << "键" << QByteArray() << false;
}

void TestExports::windows1251()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, encodable);
    // has_value must match encodable; the bytes are checked only when a value exists.
    const auto encoded = exporting::toWindows1251(text);
    QCOMPARE(encoded.has_value(), encodable);
    if (encodable)
        QCOMPARE(*encoded, bytes);
}

void TestExports::saveWritesFileAndConfirms()
{
    QTemporaryDir dir;
    FilesIn files(dir.path());
    model::Purchase purchase;
    purchase.selectOption(u"glock");
    FakeDialogs dialogs;
    // No key is set, so the queued "F8" answers the prompt and ends up in the bind line.
    dialogs.answers = { QStringLiteral("F8") };
    saveFile(purchase, dialogs, files);

    QCOMPARE(
        dialogs.titles(), (QStringList{ "Ошибка", "Назначение кнопки", "Сохранение бинда в txt" }));
    QCOMPARE(dialogs.calls.last().text, "\rФайл txt с биндом сохранен рядом с программой.");
    // The name is spelled out here rather than taken from bindFileName, so the file written must
    // have exactly this name.
    const QString path = dir.filePath("Бинд покупки выбранного оружия.txt");
    QCOMPARE(readFile(path), exporting::bindFileBytes(R"(bind "F8" "buy glock;")"));
    // Only the file itself: no temporary file left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestExports::saveTwiceKeepsSecond()
{
    QTemporaryDir dir;
    FilesIn files(dir.path());
    model::Purchase purchase;
    purchase.setKey(QStringLiteral("F5"));
    purchase.selectOption(u"awp");
    FakeDialogs dialogs;
    // The second save of the changed purchase replaces the first file; only the scout line
    // remains.
    saveFile(purchase, dialogs, files);
    purchase.selectOption(u"scout");
    saveFile(purchase, dialogs, files);

    const QString path = dir.filePath(exporting::bindFileName());
    QCOMPARE(readFile(path), exporting::bindFileBytes(R"(bind "F5" "buy scout;")"));
}

void TestExports::saveFailures_data()
{
    // The reason as the box gives it; Windows words its own reasons.
    QTest::addColumn<QString>("obstacle");
    // An empty reason leaves the wording free; saveFailures then checks only that some reason
    // follows the file name.
    QTest::addColumn<QString>("reason");
    QTest::newRow("directory-in-the-way") << "directory"
                                          << "";
    QTest::newRow("program-directory-missing") << "missing"
                                               << "Папка не найдена.";
    // Installed into the system: the documents folder, never the program's.
    QTest::newRow("installed-documents-missing") << "documents-missing"
                                                 << "Папка не найдена.";
    QTest::newRow("read-only-file") << "read-only-file"
                                    << "Нет прав на запись в эту папку или в этот файл.";
#ifdef Q_OS_LINUX
    // Small file systems mounted for the test: as root only.
    QTest::newRow("read-only-file-system") << "read-only-mount"
                                           << "Диск доступен только для чтения.";
    QTest::newRow("disk-full") << "full"
                               << "На диске не хватает места.";
#endif
}

// Each obstacle prepares the place the file should go, then one save must show the error box and
// leave the obstacle as it was.
void TestExports::saveFailures()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    const QByteArray earlier = "earlier file\r\n";
    QTemporaryDir dir;
    Mounts mounts; // taken down before the directory goes
    // The program folder is the temporary folder unless an obstacle moves it elsewhere.
    QString programDir = dir.path();
    const QString path = dir.filePath(exporting::bindFileName());
    if (obstacle == "directory") {
        // A folder with the file's own name stands where the file would go, so the file cannot be
        // opened there.
        QVERIFY(QDir(dir.path()).mkdir(exporting::bindFileName()));
    } else if (obstacle == "missing" || obstacle == "documents-missing") {
        // A folder that is never created, so nothing can be written into it.
        programDir = dir.filePath("gone");
    } else if (obstacle == "read-only-file") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
        file.close();
        // The earlier file is left readable only, and later must still hold its earlier bytes.
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    } else {
        // Real file systems that refuse, root or not: a read-only one, and a
        // full one.
        programDir = dir.filePath("mount");
        // The mount point is created first, then the mount lies over it.
        QVERIFY(QDir(dir.path()).mkdir("mount"));
        const bool readOnly = obstacle == "read-only-mount";
        if (!mounts.mount(programDir, readOnly))
            QSKIP("cannot mount a small file system here (needs root)");
        if (!readOnly) {
            // Unbuffered, so each block reaches the file system at once; the loop ends at the
            // first short or failed write, leaving the disk full.
            QFile filler(programDir + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) { }
        }
    }

    const bool installed = obstacle == "documents-missing";
    // Installed: the program folder is the temporary folder and the documents folder is the
    // missing one, so the later check shows nothing was written beside the program.
    FilesIn files(installed ? dir.path() : programDir, programDir,
        installed ? platform::Installation::System : platform::Installation::Portable);
    // The key is already set, so no prompt appears before the error box.
    model::Purchase purchase = keyedPurchase(u"vest");
    FakeDialogs dialogs;
    saveFile(purchase, dialogs, files);

    // The error box offers another place; «ОК» closes it and ends the save.
    QCOMPARE(dialogs.titles(), QStringList{ "Ошибка" });
    const FakeDialogs::Call &error = dialogs.calls.first();
    // The error box is an offer; with no answers queued the fake's answer leads to no further box,
    // as the single title shows.
    QCOMPARE(error.kind, FakeDialogs::Call::Action);
    QCOMPARE(error.icon, platform::MessageIcon::Critical);
    QCOMPARE(error.buttons, (QStringList{ "ОК", "Сохранить в другое место…" }));
    QVERIFY2(error.text.startsWith(QStringLiteral("\rНе удалось сохранить файл «%1».\r")
                                       .arg(QDir::toNativeSeparators(
                                           QDir(programDir).filePath(exporting::bindFileName())))),
        qPrintable(error.text));
    // The reason follows the file's name, in Russian where it is a common one.
    const QString given = error.text.section(u'\r', 2);
    // The text starts with a CR, so section 0 is empty and 1 is the first sentence: for "\rA\rB"
    // the part from section 2 on is "B", the reason.
    QVERIFY2(!given.isEmpty(), qPrintable(error.text));
#ifndef Q_OS_WIN
    if (!reason.isEmpty())
        QCOMPARE(given, reason);
#endif
    if (obstacle == "directory")
        QVERIFY(QFileInfo(path).isDir());
    if (obstacle == "read-only-file")
        QCOMPARE(readFile(path), earlier);
    if (installed)
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    if (obstacle == "full") // nothing half-written left behind
        QCOMPARE(QDir(programDir).entryList(QDir::Files | QDir::Hidden), QStringList{ "filler" });
}

// A program folder that takes no file (gone since the program started),
// then the documents folder through the save dialog: the same bytes there,
// and the success box names the folder.
void TestExports::saveElsewhere()
{
    QTemporaryDir dir;
    // The program folder is never created, so the first try fails and the offer appears.
    const QString programDir = dir.filePath("program");
    const QString documents = dir.filePath("Документы");
    QVERIFY(QDir(dir.path()).mkdir("Документы"));

    FilesIn files(programDir, documents);
    model::Purchase purchase = keyedPurchase(u"ak47");
    FakeDialogs dialogs;
    // The offer is taken, and the save dialog answers with the path queued in savePaths.
    dialogs.actions = { true };
    const QString chosen = QDir(documents).filePath(exporting::bindFileName());
    dialogs.savePaths = { chosen };
    saveFile(purchase, dialogs, files);

    QCOMPARE(dialogs.titles(),
        (QStringList{ "Ошибка", "Сохранение бинда в txt", "Сохранение бинда в txt" }));
    // The dialog opens in the documents folder with the name filled in.
    QCOMPARE(dialogs.calls[1].kind, FakeDialogs::Call::SavePath);
    // For a SavePath call the fake keeps the path suggested, which is the documents folder joined
    // with the file's name.
    QCOMPARE(dialogs.calls[1].text, chosen);
    QCOMPARE(readFile(chosen), exporting::bindFileBytes(R"(bind "F5" "buy ak47;")"));
    QCOMPARE(dialogs.calls[2].kind, FakeDialogs::Call::Message);
    QCOMPARE(dialogs.calls[2].icon, platform::MessageIcon::Information);
    // The success box names the documents folder in native separators.
    QCOMPARE(dialogs.calls[2].text,
        QStringLiteral("\rФайл txt с биндом сохранен в папке «%1».")
            .arg(QDir::toNativeSeparators(documents)));
}

// A portable program keeps the file beside itself; an installed one puts
// it straight into the player's documents and never writes beside itself.
void TestExports::savePlace_data()
{
    QTest::addColumn<int>("installation");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("confirmation"); // %1: the documents folder

    // Each row gives the installation, the folder that must receive the file, and the expected
    // confirmation.
    QTest::newRow("portable-beside-program") << int(platform::Installation::Portable) << "program"
                                             << "\rФайл txt с биндом сохранен рядом с программой.";
    QTest::newRow("installed-in-documents") << int(platform::Installation::System) << "Документы"
                                            << "\rФайл txt с биндом сохранен в папке «%1».";
}

void TestExports::savePlace()
{
    QFETCH(int, installation);
    QFETCH(QString, folder);
    QFETCH(QString, confirmation);

    QTemporaryDir dir;
    for (const char *name : { "program", "Документы" })
        QVERIFY(QDir(dir.path()).mkdir(QString::fromUtf8(name)));
    const QString documents = dir.filePath("Документы");
    // Both folders exist, so the save succeeds and only the confirmation box appears.
    FilesIn files(dir.filePath("program"), documents, platform::Installation(installation));
    model::Purchase purchase = keyedPurchase(u"m4a1");
    FakeDialogs dialogs;
    saveFile(purchase, dialogs, files);

    QCOMPARE(dialogs.titles(), QStringList{ "Сохранение бинда в txt" });
    QCOMPARE(dialogs.calls.first().text,
        confirmation.contains("%1") ? confirmation.arg(QDir::toNativeSeparators(documents))
                                    : confirmation);
    const QString saved = QDir(dir.filePath(folder)).filePath(exporting::bindFileName());
    QCOMPARE(readFile(saved), exporting::bindFileBytes(R"(bind "F5" "buy m4a1;")"));
    // The chosen folder holds exactly the file and the other holds nothing.
    for (const char *name : { "program", "Документы" }) {
        const QStringList expected = folder == QString::fromUtf8(name)
            ? QStringList{ exporting::bindFileName() }
            : QStringList();
        QCOMPARE(QDir(dir.filePath(QString::fromUtf8(name))).entryList(QDir::Files | QDir::Hidden),
            expected);
    }
}

// Cancelling the save dialog ends the save quietly; a second place that
// fails too brings the error box back for that place.
void TestExports::saveElsewhereCancelledOrFailing()
{
    QTemporaryDir dir;
    // The program folder is missing and documents is the temporary folder, so every save first
    // meets the error box.
    FilesIn files(dir.filePath("gone"), dir.path());
    model::Purchase purchase;
    purchase.setKey(QStringLiteral("F5"));
    purchase.selectOption(u"usp");

    FakeDialogs cancelled;
    cancelled.actions = { true };
    // The offer is taken but no path is queued, so the save dialog answers as cancelled and no
    // further box follows.
    saveFile(purchase, cancelled, files);
    QCOMPARE(cancelled.titles(), (QStringList{ "Ошибка", "Сохранение бинда в txt" }));
    QCOMPARE(cancelled.calls.last().kind, FakeDialogs::Call::SavePath);

    FakeDialogs failing;
    // The first offer is taken and the second declined; the chosen path lies under a missing
    // folder, so that save fails as well.
    failing.actions = { true, false };
    const QString nowhere = dir.filePath("also-gone/" + exporting::bindFileName());
    failing.savePaths = { nowhere };
    saveFile(purchase, failing, files);
    QCOMPARE(failing.titles(), (QStringList{ "Ошибка", "Сохранение бинда в txt", "Ошибка" }));
    QVERIFY2(failing.calls.last().text.contains(QDir::toNativeSeparators(nowhere)),
        qPrintable(failing.calls.last().text));
    // Neither attempt left any file in the documents folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TestExports::saveRefusesUnencodableKey()
{
    QTemporaryDir dir;
    FilesIn files(dir.path());
    const QByteArray earlier = "earlier file\r\n";
    {
        QFile file(dir.filePath(exporting::bindFileName()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    model::Purchase purchase;
    // The emoji cannot be encoded in Windows-1251, as the windows1251 rows show, so the save must
    // stop with an error box.
    purchase.setKey(QStringLiteral("F\U0001F600"));
    purchase.selectOption(u"vest");
    FakeDialogs dialogs;
    saveFile(purchase, dialogs, files);

    QCOMPARE(dialogs.titles(), QStringList{ "Ошибка" });
    // The earlier file keeps its bytes: nothing is written for a key that cannot be encoded.
    QCOMPARE(readFile(dir.filePath(exporting::bindFileName())), earlier);
}

// No widgets are needed: every box goes through FakeDialogs.
QTEST_GUILESS_MAIN(TestExports)
#include "tst_exports.moc"
