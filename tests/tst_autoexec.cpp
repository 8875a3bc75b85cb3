// The program's block in the game's autoexec.cfg: bytes in, bytes or a
// refusal out.
#include "gametree.h"
#include "model/autoexec.h"

#include <QTest>

using model::BlockProblem;
using model::LineEnd;

// Registering both enums with Q_DECLARE_METATYPE lets addColumn<BlockProblem> and
// addColumn<LineEnd> declare them as columns, and lets QFETCH read them back.
Q_DECLARE_METATYPE(model::BlockProblem)
Q_DECLARE_METATYPE(model::LineEnd)

namespace {

// This is the bind line writeBind should produce for key "F8" and commands "buy ak47;buy
// vesthelm;", with both fields quoted. The rows build whole expected blocks around it.
const QByteArray kAk = "bind \"F8\" \"buy ak47;buy vesthelm;\"";

// "Привет" in Windows-1251 and in UTF-8: neither may be touched.
const QByteArray kCp1251Comment = "// \xcf\xf0\xe8\xe2\xe5\xf2";
const QByteArray kUtf8Comment = "// \xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82";

} // namespace

// Each _data function fills the rows for the slot after it. QTest runs that slot once per row, and
// QFETCH reads the columns by name.
class TestAutoexec : public QObject
{
    Q_OBJECT

private slots:
    void write_data();
    void write();
    void refuse_data();
    void refuse();
    void remove_data();
    void remove();
    void readBack();
    void outsideBinds_data();
    void outsideBinds();
    void words_data();
    void words();
};

// Each row gives the file before, the key, the line end for a file that shows none, the bytes
// after, and whether an existing bind was replaced.
void TestAutoexec::write_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    // newFile only counts when the file has no break to copy. The rows "crlf-file-keeps-crlf" and
    // "lf-file-keeps-lf" pass the opposite ending and still expect the file's own.
    QTest::addColumn<LineEnd>("newFile");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("replaced");

    const QString commands = QStringLiteral("buy ak47;buy vesthelm;");
    const QByteArray m4 = "bind \"F5\" \"buy m4a1;\"";
    QTest::newRow("empty-file-lf")
        << QByteArray() << "F8" << LineEnd::Lf << bindBlock("\n", { kAk }) << false;
    QTest::newRow("empty-file-crlf")
        << QByteArray() << "F8" << LineEnd::CrLf << bindBlock("\r\n", { kAk }) << false;
    // A last line without a break gets one before the block opens, so "echo hi" becomes "echo
    // hi\n" followed by the block.
    QTest::newRow("no-last-line-break") << QByteArray("echo hi") << "F8" << LineEnd::Lf
                                        << "echo hi\n" + bindBlock("\n", { kAk }) << false;
    // With no break anywhere in the file, the passed CrLf is used, both after "echo hi" and inside
    // the block.
    QTest::newRow("no-line-break-at-all-takes-the-platform-s")
        << QByteArray("echo hi") << "F8" << LineEnd::CrLf
        << "echo hi\r\n" + bindBlock("\r\n", { kAk }) << false;
    QTest::newRow("crlf-file-keeps-crlf")
        << QByteArray("echo hi\r\nfps_max 300\r\n") << "F8" << LineEnd::Lf
        << "echo hi\r\nfps_max 300\r\n" + bindBlock("\r\n", { kAk }) << false;
    QTest::newRow("lf-file-keeps-lf") << QByteArray("echo hi\n") << "F8" << LineEnd::CrLf
                                      << "echo hi\n" + bindBlock("\n", { kAk }) << false;
    // The file's only break, "\r\n", wins over the Lf passed. The unterminated second comment gets
    // "\r\n", and the bytes of both comments stay as they are.
    QTest::newRow("comments-in-two-encodings-kept")
        << kCp1251Comment + "\r\n" + kUtf8Comment << "F8" << LineEnd::Lf
        << kCp1251Comment + "\r\n" + kUtf8Comment + "\r\n" + bindBlock("\r\n", { kAk }) << false;
    // A key not yet in the block goes after its last line, just before the closing mark. The "a"
    // and "b" around the block stay untouched.
    QTest::newRow("key-added-at-block-end")
        << "a\n" + bindBlock("\n", { m4 }) + "b"
        << "F8" << LineEnd::Lf << "a\n" + bindBlock("\n", { m4, kAk }) + "b" << false;
    QTest::newRow("key-replaced-in-place")
        << bindBlock("\n", { "bind \"F8\" \"buy awp;\"", m4 }) << "F8" << LineEnd::Lf
        << bindBlock("\n", { kAk, m4 }) << true;
    // The key match ignores case. The "f8" line is replaced, and the new line spells the key as
    // passed, "F8".
    QTest::newRow("key-replaced-whatever-its-case")
        << bindBlock("\n", { "bind \"f8\" \"buy awp;\"", m4 }) << "F8" << LineEnd::Lf
        << bindBlock("\n", { kAk, m4 }) << true;
    QTest::newRow("bare-key-replaced") << bindBlock("\n", { m4, "bind f8 \"buy awp;\"" }) << "F8"
                                       << LineEnd::Lf << bindBlock("\n", { m4, kAk }) << true;
    // Only the first copy of the key is rewritten in place. The later "bind F8 y" is dropped,
    // which leaves kAk then m4.
    QTest::newRow("later-copies-of-the-key-go")
        << bindBlock("\n", { "bind F8 x", m4, "bind F8 y" }) << "F8" << LineEnd::Lf
        << bindBlock("\n", { kAk, m4 }) << true;
    QTest::newRow("other-lines-in-the-block-kept")
        << bindBlock("\n", { "// mine", m4 }) << "F8" << LineEnd::Lf
        << bindBlock("\n", { "// mine", m4, kAk }) << false;
    // Here the file's first break is "\n" but the block uses "\r\n". The rewritten line keeps the
    // "\r\n" of the line it replaces.
    QTest::newRow("replaced-line-keeps-its-own-end")
        << "x\n" + kBlockOpening + "\r\nbind F8 old\r\n" + kBlockClosing << "F8" << LineEnd::Lf
        << "x\n" + kBlockOpening + "\r\n" + kAk + "\r\n" + kBlockClosing << true;
    // The closing mark has no break after it. The added line still ends with "\r\n" taken from the
    // block, and the close stays last without a break.
    QTest::newRow("added-line-before-a-close-without-break")
        << "x\r\n" + kBlockOpening + "\r\n" + kBlockClosing << "F8" << LineEnd::Lf
        << "x\r\n" + kBlockOpening + "\r\n" + kAk + "\r\n" + kBlockClosing << false;
    // Marks are found with spaces and tabs around them, and that padding survives in the output.
    QTest::newRow("marks-with-spaces-around-are-found")
        << "  " + kBlockOpening + " \n" + kBlockClosing + "\t\n"
        << "F8" << LineEnd::Lf << "  " + kBlockOpening + " \n" + kAk + "\n" + kBlockClosing + "\t\n"
        << false;
    // The comment and three blank lines after the block stay as they are. The added bind takes
    // "\n" from the file even though CrLf is passed.
    QTest::newRow("bytes-after-the-block-kept")
        << bindBlock("\n", {}) + kCp1251Comment + "\n\n\n"
        << "F8" << LineEnd::CrLf << bindBlock("\n", { kAk }) + kCp1251Comment + "\n\n\n"
        << false;
    // The three leading bytes stay in front of the first line, and the block is appended after it
    // as for any other file.
    QTest::newRow("bom-kept") << QByteArray("\xef\xbb\xbf"
                                            "echo hi\n")
                              << "F8" << LineEnd::Lf
                              << "\xef\xbb\xbf"
                                 "echo hi\n"
            + bindBlock("\n", { kAk })
                              << false;
    // Quoted ";" and "//" belong to the field and do not bind the key.
    QTest::newRow("quoted-text-is-no-bind")
        << bindBlock("\n", { "echo \"bind F8; x // y\"" }) << "F8" << LineEnd::Lf
        << bindBlock("\n", { "echo \"bind F8; x // y\"", kAk }) << false;
}

// Every row must succeed with problem None. The commands are fixed here, so the written line is
// always kAk.
void TestAutoexec::write()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(LineEnd, newFile);
    QFETCH(QByteArray, expected);
    QFETCH(bool, replaced);

    const model::BlockEdit edit =
        model::writeBind(file, { key, QStringLiteral("buy ak47;buy vesthelm;") }, newFile);
    QCOMPARE(edit.problem, BlockProblem::None);
    QCOMPARE(edit.bytes, expected);
    QCOMPARE(edit.replaced, replaced);
}

// Each row must be refused. refuse() also demands empty bytes, so a refusal never comes with text
// to save.
void TestAutoexec::refuse_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("commands");
    QTest::addColumn<BlockProblem>("problem");

    const QString buy = QStringLiteral("buy ak47;");
    // A closing mark with no opening before it is OpeningMissing. It is not treated as plain text.
    QTest::newRow("closing-alone") << "x\n" + kBlockClosing + "\n"
                                   << "F8" << buy << BlockProblem::OpeningMissing;
    QTest::newRow("opening-alone") << kBlockOpening + "\nbind F8 x\n"
                                   << "F8" << buy << BlockProblem::ClosingMissing;
    // A second opening before the close is OpeningDoubled. So are two complete blocks (row
    // "two-blocks"): the extra opening is reported, not the extra closing.
    QTest::newRow("opening-doubled") << kBlockOpening + "\n" + bindBlock("\n", {}) << "F8" << buy
                                     << BlockProblem::OpeningDoubled;
    QTest::newRow("closing-doubled")
        << bindBlock("\n", {}) + kBlockClosing << "F8" << buy << BlockProblem::ClosingDoubled;
    QTest::newRow("two-blocks") << bindBlock("\n", {}) + bindBlock("\n", {}) << "F8" << buy
                                << BlockProblem::OpeningDoubled;
    // A closing mark followed by an opening mark is Misordered, not OpeningMissing or
    // ClosingMissing.
    QTest::newRow("closing-first") << kBlockClosing + "\n" + kBlockOpening + "\n"
                                   << "F8" << buy << BlockProblem::Misordered;
    // One byte over kConfigSizeLimit is refused. The next row starts 20 bytes under the limit, and
    // adding the marks and bind pushes the result over, so the limit holds for the output as well.
    QTest::newRow("file-over-limit")
        << QByteArray(model::kConfigSizeLimit + 1, '/') << "F8" << buy << BlockProblem::TooLarge;
    QTest::newRow("result-over-limit")
        << QByteArray(model::kConfigSizeLimit - 20, '/') << "F8" << buy << BlockProblem::TooLarge;
    // An empty key, a quote, CR, LF, NUL or a Cyrillic letter all give UnsafeKey. A quote could
    // close the quoted key field and start a command of its own.
    QTest::newRow("empty-key") << QByteArray() << "" << buy << BlockProblem::UnsafeKey;
    QTest::newRow("quote-in-key") << QByteArray() << "F8\" \"quit" << buy
                                  << BlockProblem::UnsafeKey;
    QTest::newRow("line-feed-in-key")
        << QByteArray() << "F8\nquit" << buy << BlockProblem::UnsafeKey;
    QTest::newRow("carriage-return-in-key")
        << QByteArray() << "F8\rquit" << buy << BlockProblem::UnsafeKey;
    QTest::newRow("nul-in-key") << QByteArray() << QString(QChar(0)) << buy
                                << BlockProblem::UnsafeKey;
    QTest::newRow("cyrillic-key") << QByteArray() << "ф" << buy << BlockProblem::UnsafeKey;
    // A quote, a line feed or a tab in the commands gives UnsafeCommands, checked apart from the
    // key.
    QTest::newRow("quote-in-commands") << QByteArray() << "F8"
                                       << "buy ak47\";quit;\"" << BlockProblem::UnsafeCommands;
    QTest::newRow("line-feed-in-commands") << QByteArray() << "F8"
                                           << "buy ak47;\nquit" << BlockProblem::UnsafeCommands;
    QTest::newRow("tab-in-commands") << QByteArray() << "F8"
                                     << "buy ak47;\tquit" << BlockProblem::UnsafeCommands;
    // 56 copies of the 9-character "buy ak47;" make 504 characters of commands. The bind line
    // built around them is longer still, and writeBind refuses it as LineTooLong.
    QTest::newRow("line-the-game-drops")
        << QByteArray() << "F8" << QString("buy ak47;").repeated(56) << BlockProblem::LineTooLong;
}

void TestAutoexec::refuse()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, commands);
    QFETCH(BlockProblem, problem);

    const model::BlockEdit edit = model::writeBind(file, { key, commands }, LineEnd::Lf);
    QCOMPARE(edit.problem, problem);
    QVERIFY(edit.bytes.isEmpty());
}

// Each row gives the file, the key to remove, the bytes after, and whether anything changed.
void TestAutoexec::remove_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("changed");

    const QByteArray m4 = "bind \"F5\" \"buy m4a1;\"";
    // Removal also ignores case: "f8" removes the "F8" bind, and the comment bytes on either side
    // stay.
    QTest::newRow("one-of-two") << kCp1251Comment + "\r\n" + bindBlock("\r\n", { kAk, m4 })
            + kUtf8Comment << "f8"
                                << kCp1251Comment + "\r\n" + bindBlock("\r\n", { m4 })
            + kUtf8Comment << true;
    // When the removed bind was the block's only line, both marks go too. The "\n" after the
    // closing mark goes with them, joining "echo hi\n" to "echo bye".
    QTest::newRow("last-bind-takes-the-block")
        << "echo hi\n" + bindBlock("\n", { kAk }) + "echo bye"
        << "F8" << QByteArray("echo hi\necho bye") << true;
    // Any other line in the block, here a comment, keeps the block and its marks in place.
    QTest::newRow("block-kept-for-the-player-s-line")
        << bindBlock("\n", { "// mine", kAk }) << "F8" << bindBlock("\n", { "// mine" }) << true;
    QTest::newRow("key-not-there")
        << bindBlock("\n", { m4 }) << "F8" << bindBlock("\n", { m4 }) << false;
    // A bind outside the block is never removed: changed is false and the bytes equal the input.
    QTest::newRow("no-block") << QByteArray("bind F8 x\n") << "F8" << QByteArray("bind F8 x\n")
                              << false;
}

void TestAutoexec::remove()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QByteArray, expected);
    QFETCH(bool, changed);

    const model::BlockEdit edit = model::removeBind(file, key);
    QCOMPARE(edit.problem, BlockProblem::None);
    QCOMPARE(edit.bytes, expected);
    QCOMPARE(edit.changed, changed);
}

// What one write puts in, the reading finds; and the writing refuses a
// broken block the reading reports.
void TestAutoexec::readBack()
{
    // Each write feeds its bytes into the next. "f8" replaces the "F8" bind in place, so two binds
    // remain, f8 first with its own spelling and commands. The F9 bind outside the block is not
    // read.
    QByteArray file = "bind F9 \"buy awp;\"\n";
    for (const char *key : { "F8", "KP_INS", "f8" })
        file =
            model::writeBind(file, { key, QStringLiteral("buy %1;").arg(key) }, LineEnd::Lf).bytes;
    const model::BlockContents contents = model::readBindBlock(file);
    QCOMPARE(contents.problem, BlockProblem::None);
    QVERIFY(contents.present);
    QCOMPARE(contents.binds.size(), 2);
    QCOMPARE(contents.binds.at(0).key, "f8");
    QCOMPARE(contents.binds.at(0).commands, "buy f8;");
    QCOMPARE(contents.binds.at(1).key, "KP_INS");

    // A file with no marks is not present. An opening alone reads as ClosingMissing, as writeBind
    // reports it.
    QVERIFY(!model::readBindBlock("bind F8 x\n").present);
    QCOMPARE(model::readBindBlock(kBlockOpening).problem, BlockProblem::ClosingMissing);
}

// Each row gives a file and whether it binds F8 anywhere outside the block.
void TestAutoexec::outsideBinds_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("binds");

    QTest::newRow("none") << QByteArray("echo F8\n") << false;
    QTest::newRow("quoted-after-the-block")
        << bindBlock("\n", { kAk }) + "bind \"F8\" \"+jump\"" << true;
    QTest::newRow("bare-before-the-block") << "BIND f8 +jump\n" + bindBlock("\n", { kAk }) << true;
    // Commands after ";" count, so "bind F8" after "echo a;" on the same line is found.
    QTest::newRow("second-command-of-a-line") << QByteArray("echo a; bind F8 +jump\n") << true;
    QTest::newRow("only-inside-the-block") << bindBlock("\n", { kAk }) << false;
    // Text after "//" is skipped, whether it opens the line or follows a command.
    QTest::newRow("commented-out")
        << QByteArray("// bind F8 +jump\necho x // bind F8 y\n") << false;
    // The key is matched as a whole name: F9 and F88 are not F8. Below, "unbind" is not taken as a
    // bind.
    QTest::newRow("other-key") << QByteArray("bind F9 +jump\nbind F88 x\n") << false;
    QTest::newRow("unbind") << QByteArray("unbind F8\n") << false;
}

void TestAutoexec::outsideBinds()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, binds);
    QCOMPARE(model::bindsKeyOutsideBlock(file, u"F8"), binds);
}

// Each row gives buy commands and the text describePurchase should show for them, items joined by
// ", ".
void TestAutoexec::words_data()
{
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QString>("words");

    QTest::newRow("items") << "buy ak47;buy vesthelm;"
                           << "CV-47 (AK-47), бронежилет и шлем";
    QTest::newRow("ammunition") << "buy m4a1;buy primammo;buy secammo;"
                                << "Maverick M4A1 Carbine, патроны к основному оружию, "
                                   "патроны к пистолету";
    // Repeats of the same item merge into one name with a count, so two flashbangs become "×2".
    QTest::newRow("two-flashbangs") << "buy flashbang;buy flashbang;buy hegrenade;"
                                    << "световая граната ×2, осколочная граната";
    // Case and extra spaces around "buy" and the item name are ignored.
    QTest::newRow("case-and-spaces") << " BUY AWP ; buy  deagle;"
                                     << "Magnum Sniper Rifle (AWP), "
                                        "Night Hawk .50C (Desert Eagle)";
    // Commands with no known item, including "buy laser", appear as written, in their place in the
    // list.
    QTest::newRow("unknown-as-written") << "buy ak47;say gl hf;buy laser;"
                                        << "CV-47 (AK-47), say gl hf, buy laser";
    QTest::newRow("nothing") << ""
                             << "";
}

void TestAutoexec::words()
{
    QFETCH(QString, commands);
    QFETCH(QString, words);
    QCOMPARE(model::describePurchase(commands), words);
}

// QTEST_GUILESS_MAIN builds main without a GUI application. The moc include supplies the
// meta-object code for the Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(TestAutoexec)
#include "tst_autoexec.moc"
