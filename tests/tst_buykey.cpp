// Naming the buy key: the prompt, the checks of the name it gets, and the
// check both exports make first.
#include "export/buykey.h"
#include "fakes.h"
#include "model/purchase.h"

#include <QTest>

using Call = FakeDialogs::Call;

namespace {

const QString kPromptTitle = QStringLiteral("Назначение кнопки");
const QString kCheckTitle = QStringLiteral("Проверка клавиши");
const QString kReservedTitle = QStringLiteral("Клавиша недоступна");
const QString kTakenTitle = QStringLiteral("Клавиша занята");
const QString kKeep = QStringLiteral("Оставить как есть");
const QString kCancel = QStringLiteral("Отмена");
const QString kOther = QStringLiteral("Выбрать другую");
const QString kAnyway = QStringLiteral("Всё равно назначить");

// The prompt behind "назначить", run once on a selection whose key is "old".
struct PromptRun
{
    model::Purchase purchase;
    FakeDialogs dialogs;
    bool stored = false;

    PromptRun(const QStringList &answers, const QStringList &choices)
    {
        purchase.setKey(QStringLiteral("old"));
        dialogs.answers = answers;
        dialogs.choices = choices;
        stored = exporting::promptBuyKey(purchase, dialogs, dialogs);
    }
    QString key() const { return purchase.selection().key; }
};

} // namespace

class TestBuyKey : public QObject
{
    Q_OBJECT

private slots:
    void promptAsksAndStores_data();
    void promptAsksAndStores();
    void unusableKeyRefused_data();
    void unusableKeyRefused();
    void unknownKeyChecked_data();
    void unknownKeyChecked();
    void gameKeysChecked_data();
    void gameKeysChecked();
    void warningTexts_data();
    void warningTexts();
    void ensureWithKeyAsksNothing();
    void ensureWithoutKey_data();
    void ensureWithoutKey();
};

void TestBuyKey::promptAsksAndStores_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("stored");

    QTest::newRow("typed-key") << QStringList{ "F5" } << "F5" << true;
    QTest::newRow("known-name-kept-in-its-case") << QStringList{ "mouse5" } << "mouse5" << true;
    QTest::newRow("spaces-and-semicolon-trimmed")
        << QStringList{ "  KP_END; " } << "KP_END" << true;
    QTest::newRow("empty-answer-stores-empty") << QStringList{ "" } << "" << true;
    QTest::newRow("cancel-keeps-previous") << QStringList() << "old" << false;
}

void TestBuyKey::promptAsksAndStores()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, key);
    QFETCH(bool, stored);

    const PromptRun run(answers, {});
    QCOMPARE(run.dialogs.calls.size(), 1);
    const Call &prompt = run.dialogs.calls.first();
    QCOMPARE(prompt.kind, Call::Prompt);
    QCOMPARE(prompt.title, kPromptTitle);
    QCOMPARE(prompt.text,
        QString(85, u' ') + "Введите желаемую кнопку." + QString(34, u' ')
            + "Можно также Enter, F7 и т.д.");
    QCOMPARE(prompt.text.size(), 171);
    QCOMPARE(run.stored, stored);
    QCOMPARE(run.key(), key);
}

void TestBuyKey::unusableKeyRefused_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("quotation-mark-opens-a-command") << "F6\" \"buy awp";
    QTest::newRow("lone-quotation-mark") << "\"";
    QTest::newRow("line-feed-splits-the-line") << "F6\nquit";
    QTest::newRow("carriage-return") << "F6\r";
    QTest::newRow("tab") << "\tF6";
    QTest::newRow("nul") << QString(QChar(0)) + "F6";
}

void TestBuyKey::unusableKeyRefused()
{
    QFETCH(QString, answer);
    const PromptRun run({ answer }, {});

    QCOMPARE(run.dialogs.titles(), (QStringList{ kPromptTitle, "Ошибка" }));
    const Call &refusal = run.dialogs.calls.last();
    QCOMPARE(refusal.icon, platform::MessageIcon::Critical);
    // Quotation marks are named apart from the control characters: they are
    // none.
    QCOMPARE(refusal.text,
        "\rНазвание кнопки не может содержать кавычки, а также переводы строки и другие "
        "управляющие символы!");
    QVERIFY(!run.stored);
    QCOMPARE(run.key(), "old");
}

// The warning box for a name the game does not know, and each of its answers.
void TestBuyKey::unknownKeyChecked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("key");

    const QStringList offer = { "Назначить F5", kKeep, kCancel };
    const QStringList noOffer = { kKeep, kCancel };
    QTest::newRow("assign-likely") << "А5" << QStringList{ "Назначить F5" } << offer << "F5";
    QTest::newRow("keep-as-typed") << "А5" << QStringList{ kKeep } << offer << "А5";
    QTest::newRow("escape-keeps-previous") << "А5" << QStringList() << offer << "old";
    QTest::newRow("nothing-likely-keep")
        << "Shift+F5" << QStringList{ kKeep } << noOffer << "Shift+F5";
    QTest::newRow("nothing-likely-escape") << "Shift+F5" << QStringList() << noOffer << "old";
    QTest::newRow("esc-offers-nothing") << "Esc" << QStringList() << noOffer << "old";
    QTest::newRow("long-name-shortened")
        << QString(10000, u'k') << QStringList{ kKeep } << noOffer << QString(10000, u'k');
}

void TestBuyKey::unknownKeyChecked()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, choices);
    QFETCH(QStringList, buttons);
    QFETCH(QString, key);

    const PromptRun run({ typed }, choices);
    QCOMPARE(run.dialogs.titles(), (QStringList{ kPromptTitle, kCheckTitle }));
    const Call &check = run.dialogs.calls.last();
    QCOMPARE(check.kind, Call::Choice);
    QCOMPARE(check.buttons, buttons);
    QCOMPARE(check.escapeButton, buttons.size() - 1);
    // The key as typed, shortened when it would stretch the box.
    QVERIFY2(check.text.contains("«" + typed.left(30)), qPrintable(check.text));
    QVERIFY2(check.text.size() < 200, qPrintable(check.text));
    QVERIFY(check.text.contains("ничего не купит"));
    QCOMPARE(run.key(), key);
    QCOMPARE(run.stored, key != "old");
}

// Keys the game keeps are refused and the prompt comes back; a default
// control is taken only when the player insists. Each row: the answers given
// to the prompt, the buttons pressed, the boxes shown and the key stored.
void TestBuyKey::gameKeysChecked_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("key");

    const QString p = kPromptTitle;
    QTest::newRow("escape-refused-then-f6") << QStringList{ "ESCAPE", "F6" } << QStringList()
                                            << QStringList{ p, kReservedTitle, p } << "F6";
    QTest::newRow("backquote-refused-then-cancel")
        << QStringList{ "`" } << QStringList() << QStringList{ p, kReservedTitle, p } << "old";
    QTest::newRow("escape-typed-padded") << QStringList{ " escape;" } << QStringList()
                                         << QStringList{ p, kReservedTitle, p } << "old";
    QTest::newRow("reload-choose-other") << QStringList{ "r", "KP_END" } << QStringList{ kOther }
                                         << QStringList{ p, kTakenTitle, p } << "KP_END";
    QTest::newRow("reload-escape-chooses-other")
        << QStringList{ "r" } << QStringList() << QStringList{ p, kTakenTitle, p } << "old";
    QTest::newRow("reload-anyway")
        << QStringList{ "R" } << QStringList{ kAnyway } << QStringList{ p, kTakenTitle } << "R";
    QTest::newRow("alias-then-control")
        << QStringList{ "Пробел" } << QStringList{ "Назначить SPACE", kAnyway }
        << QStringList{ p, kCheckTitle, kTakenTitle } << "SPACE";
    QTest::newRow("convenience-key-passes")
        << QStringList{ "F3" } << QStringList() << QStringList{ p } << "F3";
    QTest::newRow("kept-as-typed-not-checked")
        << QStringList{ "Esc" } << QStringList{ kKeep } << QStringList{ p, kCheckTitle } << "Esc";
}

void TestBuyKey::gameKeysChecked()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, choices);
    QFETCH(QStringList, titles);
    QFETCH(QString, key);

    const PromptRun run(answers, choices);
    QCOMPARE(run.dialogs.titles(), titles);
    QCOMPARE(run.key(), key);
    QCOMPARE(run.stored, key != "old");
}

// The two new boxes, word for word: what the player would lose, and where
// the free keys are.
void TestBuyKey::warningTexts_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QStringList>("buttons");

    const QStringList taken = { kOther, kAnyway };
    QTest::newRow("escape") << "ESCAPE" << kReservedTitle
                            << "Esc игра оставляет за меню: бинд на неё не сработает."
                            << QStringList{ "ОК" };
    QTest::newRow("console") << "`" << kReservedTitle
                             << "` открывает консоль: бинд на неё отнимет консоль."
                             << QStringList{ "ОК" };
    QTest::newRow("reload") << "r" << kTakenTitle
                            << "В игре R — перезарядка. Бинд покупки заменит её." << taken;
    QTest::newRow("wheel") << "mwheeldown" << kTakenTitle
                           << "В игре MWHEELDOWN — следующее оружие. Бинд покупки заменит его."
                           << taken;
    QTest::newRow("grenades") << "4" << kTakenTitle
                              << "В игре 4 — гранаты. Бинд покупки заменит их." << taken;
}

void TestBuyKey::warningTexts()
{
    QFETCH(QString, answer);
    QFETCH(QString, title);
    QFETCH(QString, firstLine);
    QFETCH(QStringList, buttons);

    const PromptRun run({ answer }, {});
    QCOMPARE(run.dialogs.calls.size(), 3);
    const Call &box = run.dialogs.calls.at(1);
    QCOMPARE(box.title, title);
    QCOMPARE(box.kind, Call::Choice);
    QCOMPARE(box.text,
        firstLine
            + "\rСвободны, например: F5–F8, цифровой блок, MOUSE4, MOUSE5, INS, HOME, "
              "PGUP, DEL, END, PGDN.");
    QCOMPARE(box.buttons, buttons);
    // Return and Escape both keep the key away.
    QCOMPARE(box.escapeButton, 0);
}

void TestBuyKey::ensureWithKeyAsksNothing()
{
    model::Purchase purchase;
    purchase.setKey(QStringLiteral("F5"));
    FakeDialogs dialogs;
    QVERIFY(exporting::ensureBuyKey(purchase, dialogs, dialogs));
    QVERIFY(dialogs.calls.isEmpty());
    QCOMPARE(purchase.selection().key, "F5");
}

// An export without a key: the error, then the prompt; its answer decides
// whether the export goes on.
void TestBuyKey::ensureWithoutKey_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("key");

    const QStringList asked = { "Ошибка", kPromptTitle };
    QTest::newRow("typed") << QStringList{ "F9" } << QStringList() << asked << "F9";
    QTest::newRow("checked") << QStringList{ "Num 5" } << QStringList{ "Назначить KP_5" }
                             << asked + QStringList{ kCheckTitle } << "KP_5";
    QTest::newRow("cancelled") << QStringList() << QStringList() << asked << "";
    QTest::newRow("empty-answer") << QStringList{ "" } << QStringList() << asked << "";
    QTest::newRow("unknown-cancelled")
        << QStringList{ "А5" } << QStringList() << asked + QStringList{ kCheckTitle } << "";
}

void TestBuyKey::ensureWithoutKey()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, choices);
    QFETCH(QStringList, titles);
    QFETCH(QString, key);

    model::Purchase purchase;
    FakeDialogs dialogs;
    dialogs.answers = answers;
    dialogs.choices = choices;
    const bool exportable = exporting::ensureBuyKey(purchase, dialogs, dialogs);

    QCOMPARE(dialogs.titles(), titles);
    const Call &error = dialogs.calls.first();
    QCOMPARE(error.kind, Call::Message);
    QCOMPARE(error.icon, platform::MessageIcon::Critical);
    QCOMPARE(error.text, "\rНе назначена кнопка покупки!");
    QCOMPARE(purchase.selection().key, key);
    QCOMPARE(exportable, !key.isEmpty());
}

QTEST_GUILESS_MAIN(TestBuyKey)
#include "tst_buykey.moc"
