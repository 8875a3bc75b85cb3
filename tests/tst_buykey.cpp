// Naming the buy key, and the check both exports make first.
#include "export/buykey.h"
#include "fakes.h"
#include "model/keynames.h"
#include "model/purchase.h"

#include <QTest>

using Call = FakeDialogs::Call;

namespace {

const QString kPromptTitle = QStringLiteral("Назначение кнопки");
const QString kCheckTitle = QStringLiteral("Проверка клавиши");
const QString kKeep = QStringLiteral("Оставить как есть");
const QString kCancel = QStringLiteral("Отмена");

struct Recorder
{
    QStringList keys;
    exporting::KeySetHandler handler()
    {
        return [this](const QString &key) { keys.append(key); };
    }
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
    void keyNames_data();
    void keyNames();
    void unknownKeyChecked_data();
    void unknownKeyChecked();
    void ensureWithKeyAsksNothing();
    void ensureWithoutKeyReportsThenAsks();
    void ensureChecksTheKeyItGets();
};

void TestBuyKey::promptAsksAndStores_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("key");

    QTest::newRow("typed-key") << QStringList{ "F5" } << "F5";
    QTest::newRow("known-name-kept-in-its-case") << QStringList{ "mWheelUp" } << "mWheelUp";
    QTest::newRow("cancel-stores-empty") << QStringList() << "";
}

void TestBuyKey::promptAsksAndStores()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, key);

    model::PurchaseSelection selection;
    selection.key = QStringLiteral("old");
    FakeDialogs dialogs;
    dialogs.answers = answers;
    Recorder window;
    exporting::promptBuyKey(selection, dialogs, window.handler());

    QCOMPARE(dialogs.calls.size(), 1);
    const Call &prompt = dialogs.calls.first();
    QCOMPARE(prompt.kind, Call::Prompt);
    QCOMPARE(prompt.title, kPromptTitle);
    QCOMPARE(prompt.text,
        QString(85, u' ') + "Введите желаемую кнопку." + QString(34, u' ')
            + "Можно также Enter, F7 и т.д.");
    QCOMPARE(prompt.text.size(), 171);
    QCOMPARE(selection.key, key);
    // The window hears of every stored answer, an empty one too.
    QCOMPARE(window.keys, QStringList{ key });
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
    model::PurchaseSelection selection;
    selection.key = QStringLiteral("F5");
    FakeDialogs dialogs;
    dialogs.answers = { answer };
    Recorder window;
    exporting::promptBuyKey(selection, dialogs, window.handler());

    QCOMPARE(dialogs.titles(), (QStringList{ kPromptTitle, "Ошибка" }));
    const Call &refusal = dialogs.calls.last();
    QCOMPARE(refusal.icon, platform::MessageIcon::Critical);
    QVERIFY(refusal.text.contains("кавычки") && refusal.text.contains("управляющие"));
    QCOMPARE(selection.key, "F5");
    QVERIFY(window.keys.isEmpty());
    QCOMPARE(model::composeBindLine(selection).count(u'"'), 4);
}

// What the game knows, and the key offered for a name it does not.
void TestBuyKey::keyNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("likely");

    QTest::newRow("known-odd-case") << "mWheelDown" << true << "MWHEELDOWN";
    QTest::newRow("known-capital-letter") << "M" << true << "m";
    QTest::newRow("known-pad-key") << "kp_end" << true << "KP_END";
    QTest::newRow("known-last-joystick-button") << "joy32" << true << "JOY32";
    QTest::newRow("known-backslash") << "\\" << true << "\\";
    QTest::newRow("no-f13") << "F13" << false << "";
    QTest::newRow("no-joy33") << "JOY33" << false << "";
    QTest::newRow("spaces-around") << " F5 " << false << "F5";
    QTest::newRow("only-spaces") << "   " << false << "";
    QTest::newRow("layout-f5") << "А5" << false << "F5";
    QTest::newRow("layout-lower-m") << "ь" << false << "m";
    QTest::newRow("layout-bracket") << "Х" << false << "[";
    QTest::newRow("layout-semicolon") << "ж" << false << "SEMICOLON";
    QTest::newRow("layout-backquote") << "ё" << false << "`";
    QTest::newRow("layout-word") << "Утеук" << false << "ENTER";
    QTest::newRow("layout-then-alias") << "Уыс" << false << "ESCAPE";
    QTest::newRow("game-name-with-space") << "Mouse 4" << false << "MOUSE4";
    QTest::newRow("alias-mb5") << "MB5" << false << "MOUSE5";
    QTest::newRow("alias-wheel") << "wheel up" << false << "MWHEELUP";
    QTest::newRow("alias-russian-wheel") << "Колесо вниз" << false << "MWHEELDOWN";
    QTest::newRow("alias-esc") << "Esc" << false << "ESCAPE";
    QTest::newRow("alias-russian-space") << "Пробел" << false << "SPACE";
    QTest::newRow("alias-num-digit") << "Num 1" << false << "KP_END";
    QTest::newRow("alias-numpad-slash") << "Numpad /" << false << "KP_SLASH";
    QTest::newRow("alias-num-comma") << "Num ," << false << "KP_DEL";
    QTest::newRow("alias-kp-digit") << "KP_0" << false << "KP_INS";
    QTest::newRow("num-lock-not-the-pad") << "Num Lock" << false << "NUMLOCK";
    QTest::newRow("semicolon") << " ; " << false << "SEMICOLON";
    QTest::newRow("semicolon-after-name") << "F5;" << false << "";
    QTest::newRow("key-combination") << "Ctrl+F5" << false << "";
    QTest::newRow("russian-word") << "кнопка" << false << "";
}

void TestBuyKey::keyNames()
{
    QFETCH(QString, typed);
    QFETCH(bool, known);
    QFETCH(QString, likely);
    QCOMPARE(model::isGameKeyName(typed), known);
    QCOMPARE(model::likelyKeyName(typed), likely);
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
    QTest::newRow("long-name-shortened")
        << QString(10000, u'k') << QStringList{ kKeep } << noOffer << QString(10000, u'k');
}

void TestBuyKey::unknownKeyChecked()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, choices);
    QFETCH(QStringList, buttons);
    QFETCH(QString, key);

    model::PurchaseSelection selection;
    selection.key = QStringLiteral("old");
    FakeDialogs dialogs;
    dialogs.answers = { typed };
    dialogs.choices = choices;
    Recorder window;
    exporting::promptBuyKey(selection, dialogs, window.handler());

    QCOMPARE(dialogs.titles(), (QStringList{ kPromptTitle, kCheckTitle }));
    const Call &check = dialogs.calls.last();
    QCOMPARE(check.kind, Call::Choice);
    QCOMPARE(check.buttons, buttons);
    // The key as typed, shortened when it would stretch the box.
    QVERIFY2(check.text.contains("«" + typed.left(30)), qPrintable(check.text));
    QVERIFY2(check.text.size() < 200, qPrintable(check.text));
    QVERIFY(check.text.contains("не сработает"));
    QCOMPARE(selection.key, key);
    QCOMPARE(window.keys, key == "old" ? QStringList() : QStringList{ key });
}

void TestBuyKey::ensureWithKeyAsksNothing()
{
    model::PurchaseSelection selection;
    selection.key = QStringLiteral("F5");
    FakeDialogs dialogs;
    Recorder window;
    exporting::ensureBuyKey(selection, dialogs, window.handler());
    QVERIFY(dialogs.calls.isEmpty());
    QCOMPARE(selection.key, "F5");
}

void TestBuyKey::ensureWithoutKeyReportsThenAsks()
{
    model::PurchaseSelection selection;
    FakeDialogs dialogs;
    Recorder window;
    exporting::ensureBuyKey(selection, dialogs, window.handler());

    // Cancelled: the key stays empty and nobody asks again.
    QCOMPARE(dialogs.titles(), (QStringList{ "Ошибка", kPromptTitle }));
    const Call &error = dialogs.calls.first();
    QCOMPARE(error.kind, Call::Message);
    QCOMPARE(error.icon, platform::MessageIcon::Critical);
    QCOMPARE(error.text, "\rНе назначена кнопка покупки!");
    QCOMPARE(selection.key, QString());
    QCOMPARE(window.keys, QStringList{ QString() });
}

void TestBuyKey::ensureChecksTheKeyItGets()
{
    model::PurchaseSelection selection;
    FakeDialogs dialogs;
    dialogs.answers = { QStringLiteral("Num 5") };
    dialogs.choices = { QStringLiteral("Назначить KP_5") };
    Recorder window;
    exporting::ensureBuyKey(selection, dialogs, window.handler());

    QCOMPARE(dialogs.titles(), (QStringList{ "Ошибка", kPromptTitle, kCheckTitle }));
    QCOMPARE(selection.key, "KP_5");
    QCOMPARE(window.keys, QStringList{ "KP_5" });
}

QTEST_GUILESS_MAIN(TestBuyKey)
#include "tst_buykey.moc"
