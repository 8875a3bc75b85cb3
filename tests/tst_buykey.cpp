// Naming the buy key, and the check both exports make first.
#include "fakes.h"
#include "model/buykey.h"
#include "model/purchase.h"

#include <QTest>

using Call = FakeDialogs::Call;

namespace {

const QString kPromptTitle = QStringLiteral("Назначение кнопки");

struct Recorder
{
    QStringList keys;
    model::KeySetHandler handler()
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
    void ensureWithKeyAsksNothing();
    void ensureWithoutKeyReportsThenAsks();
};

void TestBuyKey::promptAsksAndStores_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("key");

    QTest::newRow("typed-key") << QStringList{ "F5" } << "F5";
    QTest::newRow("kept-verbatim") << QStringList{ "  Shift + a;b " } << "  Shift + a;b ";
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
    model::promptBuyKey(selection, dialogs, window.handler());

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
    model::promptBuyKey(selection, dialogs, window.handler());

    QCOMPARE(dialogs.titles(), (QStringList{ kPromptTitle, "Ошибка" }));
    const Call &refusal = dialogs.calls.last();
    QCOMPARE(refusal.icon, platform::MessageIcon::Critical);
    QVERIFY(refusal.text.contains("кавычки") && refusal.text.contains("управляющие"));
    QCOMPARE(selection.key, "F5");
    QVERIFY(window.keys.isEmpty());
    QCOMPARE(model::composeBindLine(selection).count(u'"'), 4);
}

void TestBuyKey::ensureWithKeyAsksNothing()
{
    model::PurchaseSelection selection;
    selection.key = QStringLiteral("F5");
    FakeDialogs dialogs;
    Recorder window;
    model::ensureBuyKey(selection, dialogs, window.handler());
    QVERIFY(dialogs.calls.isEmpty());
    QCOMPARE(selection.key, "F5");
}

void TestBuyKey::ensureWithoutKeyReportsThenAsks()
{
    model::PurchaseSelection selection;
    FakeDialogs dialogs;
    Recorder window;
    model::ensureBuyKey(selection, dialogs, window.handler());

    // Cancelled: the key stays empty and nobody asks again.
    QCOMPARE(dialogs.titles(), (QStringList{ "Ошибка", kPromptTitle }));
    const Call &error = dialogs.calls.first();
    QCOMPARE(error.kind, Call::Message);
    QCOMPARE(error.icon, platform::MessageIcon::Critical);
    QCOMPARE(error.text, "\rНе назначена кнопка покупки!");
    QCOMPARE(selection.key, QString());
    QCOMPARE(window.keys, QStringList{ QString() });
}

QTEST_GUILESS_MAIN(TestBuyKey)
#include "tst_buykey.moc"
