// The purchase model: selection rules, summary captions and the bind line.
#include "model/purchase.h"

#include <QTest>

using model::CheckState;
using model::Purchase;
using model::PurchaseSelection;
using model::SummaryLine;

namespace {

// The slots and summary labels by the names the window's design uses, so that
// the expected values below read like the rule tables they were typed from.
QString slotValue(const PurchaseSelection &s, const QString &slot)
{
    const QHash<QString, const QString *> fields = {
        { "primary", &s.primary },
        { "pistol", &s.pistol },
        { "primaryAmmo", &s.primaryAmmo },
        { "secondaryAmmo", &s.secondaryAmmo },
        { "flashbang", &s.flashbang },
        { "heGrenade", &s.heGrenade },
        { "smokeGrenade", &s.smokeGrenade },
        { "nightVision", &s.nightVision },
        { "defuseKit", &s.defuseKit },
        { "armor", &s.armor },
    };
    return fields.contains(slot) ? *fields.value(slot) : QStringLiteral("<no slot %1>").arg(slot);
}

QString caption(const Purchase &p, const QString &label)
{
    const QHash<QString, SummaryLine> lines = {
        { "Label16", SummaryLine::Pistol },
        { "Label15", SummaryLine::Primary },
        { "Label17", SummaryLine::GrenadeHeader },
        { "Label57", SummaryLine::Flashbang },
        { "Label58", SummaryLine::HeGrenade },
        { "Label59", SummaryLine::SmokeGrenade },
        { "Label69", SummaryLine::Armour },
        { "Label75", SummaryLine::NightVision },
        { "Label76", SummaryLine::DefuseKit },
    };
    return lines.contains(label) ? p.summary()[lines.value(label)]
                                 : QStringLiteral("<no label %1>").arg(label);
}

const QString kBlank = QStringLiteral("     ");
const QStringList kSlots = { "primary", "pistol", "primaryAmmo", "secondaryAmmo", "flashbang",
    "heGrenade", "smokeGrenade", "nightVision", "defuseKit", "armor" };

} // namespace

class TestPurchase : public QObject
{
    Q_OBJECT

private slots:
    void startState();
    void radioRule_data();
    void radioRule();
    void checkRule_data();
    void checkRule();
    void radioReplacesPrevious();
    void flashbangBox();
    void unknownControlsAndOtherStates();
    void bindLine_data();
    void bindLine();
};

void TestPurchase::startState()
{
    Purchase p;
    p.selectOption(u"Option14");
    p.setCheck(u"Check3", CheckState::Ticked);
    p.initialize();

    const PurchaseSelection &s = p.selection();
    QVERIFY(s.key.isEmpty());
    // No pistol either: each team keeps the one it starts with.
    for (const QString &slot : kSlots)
        QVERIFY2(slotValue(s, slot).isEmpty(), qPrintable(slot));
    // Five spaces, not empty.
    for (const QString &line : p.summary().captions)
        QCOMPARE(line, kBlank);
    QVERIFY(!p.isQuantityGroupVisible());
}

// Typed from the rule table, independently of the model's own table.
void TestPurchase::radioRule_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    const struct
    {
        const char *control, *slot, *fragment, *label, *caption;
    } rows[] = {
        { "Option3", "pistol", "buy usp;", "Label16", "1 - UPS Tactical" },
        { "Option2", "pistol", "buy glock;", "Label16", "1 - Glock 9x19mm" },
        { "Option4", "pistol", "buy deagle;", "Label16", "1 - Desert Eagle" },
        { "Option5", "pistol", "buy p228;", "Label16", "1 - p228 Compact" },
        { "Option6", "pistol", "buy elite;", "Label16", "1 - Dual Elites" },
        { "Option7", "pistol", "buy fiveseven;", "Label16", "1 - ES Five/Seven" },
        { "Option12", "primary", "buy m3;", "Label15", "2 - M3 Super90" },
        { "Option11", "primary", "buy xm1014;", "Label15", "2 - XM 1014" },
        { "Option10", "primary", "buy mp5navy;", "Label15", "2 - MP5-Navy" },
        { "Option9", "primary", "buy tmp;", "Label15", "2 - TMP" },
        { "Option8", "primary", "buy p90;", "Label15", "2 - P90" },
        { "Option23", "primary", "buy mac10;", "Label15", "2 - MAC-10" },
        { "Option13", "primary", "buy ump45;", "Label15", "2 - UMP-45" },
        { "Option1", "primary", "buy galil;", "Label15", "2 - Galil" },
        { "Option14", "primary", "buy ak47;", "Label15", "2 - AK-47" },
        { "Option24", "primary", "buy famas;", "Label15", "2 - Famas" },
        { "Option15", "primary", "buy sg552;", "Label15", "2 - Sig 552" },
        { "Option16", "primary", "buy m4a1;", "Label15", "2 - M4A1" },
        { "Option17", "primary", "buy aug;", "Label15", "2 - Steyr Aug" },
        { "Option18", "primary", "buy scout;", "Label15", "2 - Steyr Scout" },
        { "Option19", "primary", "buy awp;", "Label15", "2 - AWP" },
        { "Option20", "primary", "buy g3sg1;", "Label15", "2 - G3/SG-1" },
        { "Option21", "primary", "buy sg550;", "Label15", "2 - SG-550" },
        { "Option22", "primary", "buy m249;", "Label15", "2 - M249" },
        { "Option27", "armor", "buy vest;", "Label69", "4 - Kevlar Vest" },
        { "Option28", "armor", "buy vesthelm;", "Label69", "4 - Kevlar and Helmet" },
        { "Option25", "flashbang", "buy flashbang;", "Label57", "-flashbang 1шт" },
        { "Option26", "flashbang", "buy flashbang;buy flashbang;", "Label57", "-flashbang 2шт" },
    };
    for (const auto &row : rows) {
        QTest::newRow(row.control)
            << QString(row.control) << QString(row.slot) << QString::fromUtf8(row.fragment)
            << QString(row.label) << QString::fromUtf8(row.caption);
    }
}

void TestPurchase::radioRule()
{
    QFETCH(QString, control);
    QFETCH(QString, slot);
    QFETCH(QString, fragment);
    QFETCH(QString, label);
    QFETCH(QString, caption);

    Purchase p;
    const Purchase start;
    QVERIFY(p.selectOption(control));
    QCOMPARE(slotValue(p.selection(), slot), fragment);
    QCOMPARE(::caption(p, label), caption);

    // Nothing else moved.
    for (const QString &other : kSlots) {
        if (other != slot)
            QCOMPARE(slotValue(p.selection(), other), slotValue(start.selection(), other));
    }
    int changedCaptions = 0;
    for (int i = 0; i < model::kSummaryLineCount; ++i)
        changedCaptions += p.summary().captions[i] != start.summary().captions[i];
    QCOMPARE(changedCaptions, 1);
}

void TestPurchase::checkRule_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("label"); // the item's own line, or empty
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("header");
    const struct
    {
        const char *control, *slot, *fragment, *label, *caption;
        bool header;
    } rows[] = {
        { "Check2", "secondaryAmmo", "buy secammo;", "", "", false },
        { "Check1", "primaryAmmo", "buy primammo;", "", "", false },
        { "Check4", "heGrenade", "buy hegrenade;", "Label58", "-hegrenade", true },
        { "Check5", "smokeGrenade", "buy smokegrenade;", "Label59", "-smokegrenade", true },
        { "Check6", "nightVision", "buy nvgs;", "Label75", "5 - NightVision", false },
        { "Check7", "defuseKit", "buy defuser;", "Label76", "6 - Defuse Kit", false },
    };
    for (const auto &row : rows) {
        QTest::newRow(row.control)
            << QString(row.control) << QString(row.slot) << QString(row.fragment)
            << QString(row.label) << QString(row.caption) << row.header;
    }
}

void TestPurchase::checkRule()
{
    QFETCH(QString, control);
    QFETCH(QString, slot);
    QFETCH(QString, fragment);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(bool, header);

    Purchase p;
    QVERIFY(p.setCheck(control, CheckState::Ticked));
    QCOMPARE(slotValue(p.selection(), slot), fragment);
    QCOMPARE(::caption(p, "Label17"), header ? "3 - Grenade:" : kBlank);
    if (!label.isEmpty())
        QCOMPARE(::caption(p, label), caption);
    else
        QCOMPARE(p.summary().captions, Purchase().summary().captions);

    p.setCheck(control, CheckState::Clear);
    QCOMPARE(slotValue(p.selection(), slot), QString());
    if (!label.isEmpty())
        QCOMPARE(::caption(p, label), QString());
    // Clearing never takes the grenade header back.
    QCOMPARE(::caption(p, "Label17"), header ? "3 - Grenade:" : kBlank);
}

void TestPurchase::radioReplacesPrevious()
{
    Purchase p;
    p.selectOption(u"Option4");
    p.selectOption(u"Option7");
    QCOMPARE(p.selection().pistol, "buy fiveseven;");
    QCOMPARE(caption(p, "Label16"), "1 - ES Five/Seven");

    p.selectOption(u"Option27");
    p.selectOption(u"Option28");
    QCOMPARE(p.selection().armor, "buy vesthelm;");
    QCOMPARE(caption(p, "Label69"), "4 - Kevlar and Helmet");
}

void TestPurchase::flashbangBox()
{
    Purchase p;
    p.setCheck(u"Check3", CheckState::Ticked);
    QVERIFY(p.isQuantityGroupVisible());
    QCOMPARE(p.selectedQuantityButton(), u"Option25");
    QCOMPARE(p.selection().flashbang, "buy flashbang;");
    QCOMPARE(caption(p, "Label17"), "3 - Grenade:");
    QCOMPARE(caption(p, "Label57"), "-flashbang 1шт");

    p.selectOption(u"Option26");
    QCOMPARE(p.selection().flashbang, "buy flashbang;buy flashbang;");
    QCOMPARE(caption(p, "Label57"), "-flashbang 2шт");

    // Clearing hides the group but leaves its selection as it was.
    p.setCheck(u"Check3", CheckState::Clear);
    QVERIFY(!p.isQuantityGroupVisible());
    QCOMPARE(p.selection().flashbang, QString());
    QCOMPARE(caption(p, "Label57"), QString());
    QCOMPARE(caption(p, "Label17"), "3 - Grenade:");
    QCOMPARE(p.selectedQuantityButton(), u"Option26");

    // Ticking again always starts from one flashbang.
    p.setCheck(u"Check3", CheckState::Ticked);
    QCOMPARE(p.selectedQuantityButton(), u"Option25");
    QCOMPARE(p.selection().flashbang, "buy flashbang;");
    QCOMPARE(caption(p, "Label57"), "-flashbang 1шт");
}

void TestPurchase::unknownControlsAndOtherStates()
{
    Purchase p;
    const QString before = model::composeBindLine(p.selection());
    QVERIFY(!p.selectOption(u"Check4"));
    QVERIFY(!p.selectOption(u"Option99"));
    QVERIFY(!p.setCheck(u"Option14", CheckState::Ticked));
    // A box in neither state changes nothing.
    p.setCheck(u"Check4", CheckState::Ticked);
    p.setCheck(u"Check4", CheckState::Other);
    p.setCheck(u"Check3", CheckState::Other);
    QCOMPARE(p.selection().heGrenade, "buy hegrenade;");
    QVERIFY(!p.isQuantityGroupVisible());
    p.setCheck(u"Check4", CheckState::Clear);
    QCOMPARE(model::composeBindLine(p.selection()), before);
}

void TestPurchase::bindLine_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<QString>("line");

    QTest::newRow("nothing-picked") << "F7" << QStringList() << QStringList() << R"(bind "F7" "")";
    QTest::newRow("primary-before-pistol-then-ammo-and-armour")
        << "F5" << QStringList{ "Option14", "Option28" } << QStringList{ "Check1" }
        << R"(bind "F5" "buy ak47;buy primammo;buy vesthelm;")";
    QTest::newRow("two-flashbangs-between-ammo-and-he")
        << "x" << QStringList{ "Option26" } << QStringList{ "Check2", "Check4", "Check1" }
        << R"(bind "x" "buy primammo;buy secammo;)"
           R"(buy flashbang;buy flashbang;buy hegrenade;")";
    QTest::newRow("every-slot")
        << "MOUSE4" << QStringList{ "Option19", "Option4", "Option27" }
        << QStringList{ "Check7", "Check6", "Check5", "Check4", "Check3", "Check2", "Check1" }
        << R"(bind "MOUSE4" "buy awp;buy deagle;buy primammo;buy secammo;buy flashbang;)"
           R"(buy hegrenade;buy smokegrenade;buy nvgs;buy defuser;buy vest;")";
    QTest::newRow("empty-key") << "" << QStringList() << QStringList() << R"(bind "" "")";
    QTest::newRow("key-kept-verbatim")
        << " a b " << QStringList() << QStringList() << R"(bind " a b " "")";
}

void TestPurchase::bindLine()
{
    QFETCH(QString, key);
    QFETCH(QStringList, options);
    QFETCH(QStringList, checks);
    QFETCH(QString, line);

    Purchase p;
    p.selection().key = key;
    for (const QString &check : checks)
        p.setCheck(check, CheckState::Ticked);
    for (const QString &option : options)
        p.selectOption(option);
    QCOMPARE(model::composeBindLine(p.selection()), line);
}

QTEST_GUILESS_MAIN(TestPurchase)
#include "tst_purchase.moc"
