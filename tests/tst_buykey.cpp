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
const QString kMend = QStringLiteral("Исправить");
const QString kOther = QStringLiteral("Выбрать другую");
const QString kAnyway = QStringLiteral("Всё равно назначить");

// The prompt behind "назначить", run once on a selection whose key is "old".
// An answer the checks send back brings the prompt again; with no answers
// left, it is cancelled.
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

    // What the field held each time the prompt opened.
    QStringList fields() const
    {
        QStringList result;
        for (const Call &call : dialogs.calls) {
            if (call.kind == Call::Prompt)
                result.append(call.field);
        }
        return result;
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

    QTest::newRow("typed-key") << QStringList{ "F8" } << "F8" << true;
    QTest::newRow("known-name-in-the-games-spelling")
        << QStringList{ "mouse5" } << "MOUSE5" << true;
    QTest::newRow("letter-in-the-games-spelling") << QStringList{ "H" } << "h" << true;
    QTest::newRow("spaces-and-semicolon-trimmed")
        << QStringList{ "  KP_END; " } << "KP_END" << true;
    QTest::newRow("bind-and-prefix-dropped") << QStringList{ "bind KEY_F8" } << "F8" << true;
    // Nothing typed is Cancel: the key set before stays.
    QTest::newRow("empty-answer-keeps-previous") << QStringList{ "" } << "old" << false;
    QTest::newRow("spaces-keep-previous") << QStringList{ "   " } << "old" << false;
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
    QCOMPARE(prompt.field, QString());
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

    // The prompt comes back with the answer in it, to mend.
    QCOMPARE(run.dialogs.titles(), (QStringList{ kPromptTitle, "Ошибка", kPromptTitle }));
    QCOMPARE(run.fields(), (QStringList{ "", answer }));
    const Call &refusal = run.dialogs.calls.at(1);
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
// «Исправить», also Escape, and Return when nothing is offered, brings the
// prompt back with the name in it; a name kept as it is meets no other check.
void TestBuyKey::unknownKeyChecked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("key");

    const QStringList offer = { "Назначить F8", kMend, kKeep };
    const QStringList noOffer = { kMend, kKeep };
    QTest::newRow("assign-likely") << "А8" << QStringList{ "Назначить F8" } << offer << "F8";
    QTest::newRow("keep-as-typed") << "А8" << QStringList{ kKeep } << offer << "А8";
    QTest::newRow("mend") << "А8" << QStringList{ kMend } << offer << "old";
    QTest::newRow("escape-mends") << "А8" << QStringList() << offer << "old";
    QTest::newRow("nothing-likely-keep")
        << "Shift+F5" << QStringList{ kKeep } << noOffer << "Shift+F5";
    QTest::newRow("nothing-likely-escape-mends") << "Shift+F5" << QStringList() << noOffer << "old";
    QTest::newRow("kept-with-its-spaces")
        << " Shift+F5 " << QStringList{ kKeep } << noOffer << " Shift+F5 ";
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
    const bool mended = key == "old";
    QStringList titles = { kPromptTitle, kCheckTitle };
    QStringList fields = { "" };
    if (mended) {
        titles.append(kPromptTitle);
        fields.append(typed);
    }
    QCOMPARE(run.dialogs.titles(), titles);
    QCOMPARE(run.fields(), fields);
    const Call &check = run.dialogs.calls.at(1);
    QCOMPARE(check.kind, Call::Choice);
    QCOMPARE(check.buttons, buttons);
    // Return (the first button) never keeps an unknown name; Escape mends.
    QVERIFY(check.buttons.first() != kKeep);
    QCOMPARE(check.escapeButton, buttons.indexOf(kMend));
    // The key as typed, shortened when it would stretch the box.
    QVERIFY2(check.text.contains("«" + typed.left(30)), qPrintable(check.text));
    QVERIFY2(check.text.size() < 200, qPrintable(check.text));
    QVERIFY(check.text.contains("ничего не купит"));
    QCOMPARE(run.key(), key);
    QCOMPARE(run.stored, !mended);
}

// Keys the game keeps are refused, by whatever name they come; a default
// control is taken only when the player insists. Either way the prompt comes
// back with the name in it. Each row: the answers given to the prompt, the
// buttons pressed, the boxes shown and the key stored.
void TestBuyKey::gameKeysChecked_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("key");

    const QString p = kPromptTitle;
    const QStringList refused = { p, kReservedTitle, p };
    QTest::newRow("escape-refused-then-f6")
        << QStringList{ "ESCAPE", "F6" } << QStringList() << refused << "F6";
    QTest::newRow("backquote-refused-then-cancel")
        << QStringList{ "`" } << QStringList() << refused << "old";
    QTest::newRow("escape-typed-padded")
        << QStringList{ " escape;" } << QStringList() << refused << "old";
    for (const char *name : { "Esc", "Escape", "Эск", "Эскейп", "Ескейп", "~", "Tilde", "Тильда",
             "ё", "Ё", "Уыс", "Escap" })
        QTest::addRow("everyday-name-%s", name)
            << QStringList{ QString::fromUtf8(name) } << QStringList() << refused << "old";
    QTest::newRow("reload-choose-other") << QStringList{ "r", "KP_END" } << QStringList{ kOther }
                                         << QStringList{ p, kTakenTitle, p } << "KP_END";
    QTest::newRow("reload-escape-chooses-other")
        << QStringList{ "r" } << QStringList() << QStringList{ p, kTakenTitle, p } << "old";
    QTest::newRow("reload-anyway")
        << QStringList{ "R" } << QStringList{ kAnyway } << QStringList{ p, kTakenTitle } << "r";
    QTest::newRow("screenshot-key-anyway")
        << QStringList{ "f5" } << QStringList{ kAnyway } << QStringList{ p, kTakenTitle } << "F5";
    QTest::newRow("equipment-menu-key")
        << QStringList{ "O" } << QStringList() << QStringList{ p, kTakenTitle, p } << "old";
    QTest::newRow("alias-then-control")
        << QStringList{ "Пробел" } << QStringList{ "Назначить SPACE", kAnyway }
        << QStringList{ p, kCheckTitle, kTakenTitle } << "SPACE";
    QTest::newRow("convenience-key-passes")
        << QStringList{ "F3" } << QStringList() << QStringList{ p } << "F3";
}

void TestBuyKey::gameKeysChecked()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, choices);
    QFETCH(QStringList, titles);
    QFETCH(QString, key);

    const PromptRun run(answers, choices);
    QCOMPARE(run.dialogs.titles(), titles);
    // Each prompt after the first holds the answer before it.
    const QStringList fields = run.fields();
    for (qsizetype i = 1; i < fields.size(); ++i)
        QCOMPARE(fields.at(i), answers.at(i - 1));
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
                             << "Клавиша ` (Ё) открывает консоль: бинд на неё лишит вас консоли."
                             << QStringList{ "ОК" };
    QTest::newRow("reload") << "r" << kTakenTitle
                            << "В игре R — перезарядка. Бинд покупки заменит её." << taken;
    QTest::newRow("wheel") << "mwheeldown" << kTakenTitle
                           << "В игре MWHEELDOWN — следующее оружие. Бинд покупки заменит его."
                           << taken;
    QTest::newRow("grenades") << "4" << kTakenTitle
                              << "В игре 4 — гранаты. Бинд покупки заменит их." << taken;
    QTest::newRow("last-weapon") << "q" << kTakenTitle
                                 << "В игре Q — предыдущее оружие. Бинд покупки заменит его."
                                 << taken;
    QTest::newRow("screenshot") << "F5" << kTakenTitle
                                << "В игре F5 — снимок экрана. Бинд покупки заменит его." << taken;
    QTest::newRow("equipment-menu")
        << "o" << kTakenTitle << "В игре O — меню покупки снаряжения. Бинд покупки заменит его."
        << taken;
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
        firstLine + "\rСвободны, например: F8, F11, F12, HOME, DEL, цифровой блок, MOUSE3–MOUSE5.");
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
    QTest::newRow("empty-answer-stops") << QStringList{ "" } << QStringList() << asked << "";
    QTest::newRow("unknown-mended-then-cancelled")
        << QStringList{ "А5" } << QStringList() << asked + QStringList{ kCheckTitle, kPromptTitle }
        << "";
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
