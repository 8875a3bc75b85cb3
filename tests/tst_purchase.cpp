// The purchase model: selection rules, summary captions and the bind line.
#include "model/price.h"
#include "model/purchase.h"
#include "model/readybuys.h"

#include <QTest>

using model::CheckState;
using model::Purchase;
using model::PurchaseSelection;
using model::Slot;
using model::SummaryLine;

namespace {

// The slots and summary labels by the names the window's design uses, so that
// the expected values below read like the rule tables they were typed from.
QString slotValue(const PurchaseSelection &s, const QString &slot)
{
    // Maps a design slot name to its Slot and returns the buy commands that slot holds, such as
    // "buy ak47;" for "primary" after picking ak47; an unknown name returns a marker string, so a
    // typo fails the comparison instead of matching an empty slot.
    const QHash<QString, Slot> parts = {
        { "primary", Slot::Primary },
        { "pistol", Slot::Pistol },
        { "primaryAmmo", Slot::PrimaryAmmo },
        { "secondaryAmmo", Slot::SecondaryAmmo },
        { "flashbang", Slot::Flashbang },
        { "heGrenade", Slot::HeGrenade },
        { "smokeGrenade", Slot::SmokeGrenade },
        { "nightVision", Slot::NightVision },
        { "defuseKit", Slot::DefuseKit },
        { "armor", Slot::Armor },
    };
    return parts.contains(slot) ? model::buyCommands(model::slotPurchases(s, parts.value(slot)))
                                : QStringLiteral("<no slot %1>").arg(slot);
}

QString caption(const Purchase &p, const QString &label)
{
    // Maps a summary label's object name to its SummaryLine and returns that line's caption from
    // the purchase's summary; an unknown name returns a marker, as in slotValue.
    const QHash<QString, SummaryLine> lines = {
        { "Label16", SummaryLine::Pistol },
        { "Label15", SummaryLine::Primary },
        { "Label17", SummaryLine::GrenadeHeader },
        { "Label57", SummaryLine::Flashbang },
        { "Label58", SummaryLine::HeGrenade },
        { "Label59", SummaryLine::SmokeGrenade },
        { "Label69", SummaryLine::Armor },
        { "Label75", SummaryLine::NightVision },
        { "Label76", SummaryLine::DefuseKit },
    };
    return lines.contains(label) ? p.summary()[lines.value(label)]
                                 : QStringLiteral("<no label %1>").arg(label);
}

// The caption every summary line holds before anything is picked; it differs from the empty string
// a line holds once its item has been cleared.
const QString kBlank = QStringLiteral("     ");
// All ten slot names, used to check that a pick leaves every other slot as it was.
const QStringList kSlots = { "primary", "pistol", "primaryAmmo", "secondaryAmmo", "flashbang",
    "heGrenade", "smokeGrenade", "nightVision", "defuseKit", "armor" };

} // namespace

// Runs without a GUI against the model alone; each test builds its own Purchase, so nothing
// carries over from one test or row to the next.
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
    void unknownNames();
    void bindLine_data();
    void bindLine();
    void bothTeams_data();
    void bothTeams();
    void readyBuys_data();
    void readyBuys();
    void readyBuyReplacesEverything();
};

void TestPurchase::startState()
{
    const Purchase p;
    const PurchaseSelection &s = p.selection();
    // A fresh purchase has no key, every slot empty, every caption blank and the flashbang
    // quantity group hidden.
    QVERIFY(s.key.isEmpty());
    // No pistol either: each team keeps the one it starts with.
    for (const QString &slot : kSlots)
        QVERIFY2(slotValue(s, slot).isEmpty(), qPrintable(slot));
    // Five spaces, not empty.
    for (const QString &line : p.summary().captions)
        QCOMPARE(line, kBlank);
    QVERIFY(!p.isQuantityGroupVisible());
}

// Typed from the rule tables, each control named here by the item it stands
// for, independently of the model's own table.
void TestPurchase::radioRule_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    const struct
    {
        const char *item, *slot, *fragment, *label, *caption;
    } rows[] = {
        { "usp", "pistol", "buy usp;", "Label16", "1 - UPS Tactical" },
        { "glock", "pistol", "buy glock;", "Label16", "1 - Glock 9x19mm" },
        { "deagle", "pistol", "buy deagle;", "Label16", "1 - Desert Eagle" },
        { "p228", "pistol", "buy p228;", "Label16", "1 - p228 Compact" },
        { "elite", "pistol", "buy elite;", "Label16", "1 - Dual Elites" },
        { "fiveseven", "pistol", "buy fiveseven;", "Label16", "1 - ES Five/Seven" },
        { "m3", "primary", "buy m3;", "Label15", "2 - M3 Super90" },
        { "xm1014", "primary", "buy xm1014;", "Label15", "2 - XM 1014" },
        { "mp5navy", "primary", "buy mp5navy;", "Label15", "2 - MP5-Navy" },
        { "tmp", "primary", "buy tmp;", "Label15", "2 - TMP" },
        { "p90", "primary", "buy p90;", "Label15", "2 - P90" },
        { "mac10", "primary", "buy mac10;", "Label15", "2 - MAC-10" },
        { "ump45", "primary", "buy ump45;", "Label15", "2 - UMP-45" },
        { "galil", "primary", "buy galil;", "Label15", "2 - Galil" },
        { "ak47", "primary", "buy ak47;", "Label15", "2 - AK-47" },
        { "famas", "primary", "buy famas;", "Label15", "2 - Famas" },
        { "sg552", "primary", "buy sg552;", "Label15", "2 - Sig 552" },
        { "m4a1", "primary", "buy m4a1;", "Label15", "2 - M4A1" },
        { "aug", "primary", "buy aug;", "Label15", "2 - Steyr Aug" },
        { "scout", "primary", "buy scout;", "Label15", "2 - Steyr Scout" },
        { "awp", "primary", "buy awp;", "Label15", "2 - AWP" },
        { "g3sg1", "primary", "buy g3sg1;", "Label15", "2 - G3/SG-1" },
        { "sg550", "primary", "buy sg550;", "Label15", "2 - SG-550" },
        { "m249", "primary", "buy m249;", "Label15", "2 - M249" },
        { "vest", "armor", "buy vest;", "Label69", "4 - Kevlar Vest" },
        { "vesthelm", "armor", "buy vesthelm;", "Label69", "4 - Kevlar and Helmet" },
    };
    for (const auto &row : rows) {
        QTest::newRow(row.item) << QString(row.item) << QString(row.slot)
                                << QString::fromUtf8(row.fragment) << QString(row.label)
                                << QString::fromUtf8(row.caption);
    }
}

void TestPurchase::radioRule()
{
    QFETCH(QString, item);
    QFETCH(QString, slot);
    QFETCH(QString, fragment);
    QFETCH(QString, label);
    QFETCH(QString, caption);

    Purchase p;
    // An untouched purchase, kept as the reference that the checks for other slots and captions
    // compare against.
    const Purchase start;
    // selectOption must return true for every item of the table, so a name the model lacks fails
    // here.
    QVERIFY(p.selectOption(item));
    // The item's fragment must land in the slot the row names.
    QCOMPARE(slotValue(p.selection(), slot), fragment);
    QCOMPARE(::caption(p, label), caption);

    // Nothing else moved.
    for (const QString &other : kSlots) {
        if (other != slot)
            QCOMPARE(slotValue(p.selection(), other), slotValue(start.selection(), other));
    }
    int changedCaptions = 0;
    // Compares the captions index by index over kSummaryLineCount lines and adds one for each that
    // differs; picking usp changes only the pistol line, Label16, so the count is 1.
    for (int i = 0; i < model::kSummaryLineCount; ++i)
        changedCaptions += p.summary().captions[i] != start.summary().captions[i];
    QCOMPARE(changedCaptions, 1);
}

void TestPurchase::checkRule_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("label"); // the item's own line, or empty
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("header");
    // header is true only for the two grenades, whose tick also writes the grenade header line.
    const struct
    {
        const char *item, *slot, *fragment, *label, *caption;
        bool header;
    } rows[] = {
        { "secammo", "secondaryAmmo", "buy secammo;", "", "", false },
        { "primammo", "primaryAmmo", "buy primammo;", "", "", false },
        { "hegrenade", "heGrenade", "buy hegrenade;", "Label58", "-hegrenade", true },
        { "smokegrenade", "smokeGrenade", "buy smokegrenade;", "Label59", "-smokegrenade", true },
        { "nvgs", "nightVision", "buy nvgs;", "Label75", "5 - NightVision", false },
        { "defuser", "defuseKit", "buy defuser;", "Label76", "6 - Defuse Kit", false },
    };
    for (const auto &row : rows) {
        QTest::newRow(row.item) << QString(row.item) << QString(row.slot) << QString(row.fragment)
                                << QString(row.label) << QString(row.caption) << row.header;
    }
}

void TestPurchase::checkRule()
{
    QFETCH(QString, item);
    QFETCH(QString, slot);
    QFETCH(QString, fragment);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(bool, header);

    Purchase p;
    // setCheck must accept the name, returning true.
    QVERIFY(p.setCheck(item, CheckState::Ticked));
    QCOMPARE(slotValue(p.selection(), slot), fragment);
    // Ticks other than grenades leave the header at its five-space start value.
    QCOMPARE(::caption(p, "Label17"), header ? "3 - Grenade:" : kBlank);
    // The ammunition has no caption, so the whole summary must match a fresh purchase's summary.
    if (!label.isEmpty())
        QCOMPARE(::caption(p, label), caption);
    else
        QCOMPARE(p.summary().captions, Purchase().summary().captions);

    // Clearing empties the slot, and a caption that had been written becomes an empty string
    // rather than the blank it started as.
    p.setCheck(item, CheckState::Clear);
    QCOMPARE(slotValue(p.selection(), slot), QString());
    if (!label.isEmpty())
        QCOMPARE(::caption(p, label), QString());
    // Clearing never takes the grenade header back.
    QCOMPARE(::caption(p, "Label17"), header ? "3 - Grenade:" : kBlank);
}

void TestPurchase::radioReplacesPrevious()
{
    // A second pick in the same group replaces the first in both its slot and its caption, for
    // pistols and armour alike.
    Purchase p;
    p.selectOption(u"deagle");
    p.selectOption(u"fiveseven");
    QCOMPARE(slotValue(p.selection(), "pistol"), "buy fiveseven;");
    QCOMPARE(caption(p, "Label16"), "1 - ES Five/Seven");

    p.selectOption(u"vest");
    p.selectOption(u"vesthelm");
    QCOMPARE(slotValue(p.selection(), "armor"), "buy vesthelm;");
    QCOMPARE(caption(p, "Label69"), "4 - Kevlar and Helmet");
}

void TestPurchase::flashbangBox()
{
    Purchase p;
    p.setCheck(u"flashbang", CheckState::Ticked);
    QVERIFY(p.isQuantityGroupVisible());
    // Ticking the box picks one flashbang and shows the quantity group.
    QCOMPARE(p.selectedFlashbangs(), 1);
    QCOMPARE(slotValue(p.selection(), "flashbang"), "buy flashbang;");
    QCOMPARE(caption(p, "Label17"), "3 - Grenade:");
    QCOMPARE(caption(p, "Label57"), "-flashbang 1шт");

    // selectFlashbangs accepts two while the box is ticked, which doubles the command and the
    // count in the caption.
    QVERIFY(p.selectFlashbangs(2));
    QCOMPARE(slotValue(p.selection(), "flashbang"), "buy flashbang;buy flashbang;");
    QCOMPARE(caption(p, "Label57"), "-flashbang 2шт");

    // Clearing hides the group but leaves its selection as it was.
    p.setCheck(u"flashbang", CheckState::Clear);
    QVERIFY(!p.isQuantityGroupVisible());
    QCOMPARE(slotValue(p.selection(), "flashbang"), QString());
    QCOMPARE(caption(p, "Label57"), QString());
    QCOMPARE(caption(p, "Label17"), "3 - Grenade:");
    // The hidden group keeps the two, even though the slot is empty.
    QCOMPARE(p.selectedFlashbangs(), 2);

    // Ticking again always starts from one flashbang.
    p.setCheck(u"flashbang", CheckState::Ticked);
    // Ticking again resets the quantity to one, whatever the group held.
    QCOMPARE(p.selectedFlashbangs(), 1);
    QCOMPARE(slotValue(p.selection(), "flashbang"), "buy flashbang;");
    QCOMPARE(caption(p, "Label57"), "-flashbang 1шт");
}

void TestPurchase::unknownNames()
{
    Purchase p;
    // The bind line before any of the rejected calls; it is compared again at the end.
    const QString before = model::composeBindLine(p.selection());
    // A grenade is ticked, not picked from a group, and the other way round;
    // the ammunition is ticked; names outside the table (the controls' own
    // among them) and quantities other than one or two change nothing.
    QVERIFY(!p.selectOption(QStringLiteral("hegrenade")));
    QVERIFY(!p.selectOption(QStringLiteral("primammo")));
    QVERIFY(!p.selectOption(QStringLiteral("Option14")));
    QVERIFY(!p.selectOption(QStringLiteral("AK47")));
    QVERIFY(!p.setCheck(QStringLiteral("ak47"), CheckState::Ticked));
    QVERIFY(!p.setCheck(QStringLiteral("Check4"), CheckState::Ticked));
    // Zero and three are rejected, so both calls return false.
    QVERIFY(!p.selectFlashbangs(0));
    QVERIFY(!p.selectFlashbangs(3));
    QCOMPARE(model::composeBindLine(p.selection()), before);
    QCOMPARE(p.summary().captions, Purchase().summary().captions);
    // Before any tick the quantity reads 0, unlike the 1 it gets on the first tick.
    QCOMPARE(p.selectedFlashbangs(), 0);
}

void TestPurchase::bindLine_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<int>("flashbangs"); // a quantity picked after the checks, or 0
    QTest::addColumn<QString>("line");

    QTest::newRow("nothing-picked")
        << "F7" << QStringList() << QStringList() << 0 << R"(bind "F7" "")";
    // Fragments are ordered by slot, not by call: the ammunition sits between the primary weapon
    // and the armour, which comes last.
    QTest::newRow("primary-before-pistol-then-ammo-and-armour")
        << "F5" << QStringList{ "ak47", "vesthelm" } << QStringList{ "primammo" } << 0
        << R"(bind "F5" "buy ak47;buy primammo;buy vesthelm;")";
    // The checks are given out of order, yet the line follows the fixed slot order: primary
    // ammunition before secondary, and flashbangs before the HE grenade.
    QTest::newRow("two-flashbangs-between-ammo-and-he")
        << "x" << QStringList() << QStringList{ "secammo", "hegrenade", "primammo", "flashbang" }
        << 2
        << R"(bind "x" "buy primammo;buy secammo;)"
           R"(buy flashbang;buy flashbang;buy hegrenade;")";
    // With every slot filled the line shows the full order: primary, pistol, primary and secondary
    // ammunition, flashbang, HE, smoke, night vision, defuse kit, armour.
    QTest::newRow("every-slot")
        << "MOUSE4" << QStringList{ "awp", "deagle", "vest" }
        << QStringList{ "defuser", "nvgs", "smokegrenade", "hegrenade", "flashbang", "secammo",
               "primammo" }
        << 0
        << R"(bind "MOUSE4" "buy awp;buy deagle;buy primammo;buy secammo;buy flashbang;)"
           R"(buy hegrenade;buy smokegrenade;buy nvgs;buy defuser;buy vest;")";
    // An empty key still gets its pair of quotes.
    QTest::newRow("empty-key") << "" << QStringList() << QStringList() << 0 << R"(bind "" "")";
    // The key is written exactly as given, spaces included.
    QTest::newRow("key-kept-verbatim")
        << " a b " << QStringList() << QStringList() << 0 << R"(bind " a b " "")";
}

void TestPurchase::bindLine()
{
    QFETCH(QString, key);
    QFETCH(QStringList, options);
    QFETCH(QStringList, checks);
    QFETCH(int, flashbangs);
    QFETCH(QString, line);

    Purchase p;
    p.setKey(key);
    // The checks come first, so the flashbang box is already ticked when the quantity is set, and
    // the options follow last; return values are ignored, since every row names only items the
    // model takes.
    for (const QString &check : checks)
        p.setCheck(check, CheckState::Ticked);
    if (flashbangs)
        p.selectFlashbangs(flashbangs);
    for (const QString &option : options)
        p.selectOption(option);
    QCOMPARE(model::composeBindLine(p.selection()), line);
}

// With the box ticked every team-only pick brings the other team's
// counterpart right after it; with it clear the line is as before.
void TestPurchase::bothTeams_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<bool>("bothTeams");
    QTest::addColumn<QString>("commands");

    // Each pair gives a team-only item and the other team's counterpart, in both directions; every
    // row built from a pair expects the pick followed directly by its counterpart.
    const struct
    {
        const char *pick, *counterpart;
    } pairs[] = {
        { "elite", "fiveseven" },
        { "fiveseven", "elite" },
        { "mac10", "tmp" },
        { "tmp", "mac10" },
        { "galil", "famas" },
        { "famas", "galil" },
        { "ak47", "m4a1" },
        { "m4a1", "ak47" },
        { "sg552", "aug" },
        { "aug", "sg552" },
        { "g3sg1", "sg550" },
        { "sg550", "g3sg1" },
    };
    for (const auto &pair : pairs) {
        QTest::addRow("%s-brings-%s", pair.pick, pair.counterpart)
            << QStringList{ pair.pick } << QStringList() << true
            << QStringLiteral("buy %1;buy %2;").arg(pair.pick, pair.counterpart);
    }
    // Each counterpart follows its own pick inside that pick's slot, so the ak47's m4a1 comes
    // before the pistol and the elite's fiveseven comes before the vest.
    QTest::newRow("primary-pistol-and-armour") << QStringList{ "ak47", "elite",
        "vest" } << QStringList() << true << "buy ak47;buy m4a1;buy elite;buy fiveseven;buy vest;";
    // None of the items in this row, picked or ticked, brings a counterpart.
    QTest::newRow("items-both-teams-buy")
        << QStringList{ "awp", "deagle", "vesthelm" } << QStringList{ "nvgs", "hegrenade" } << true
        << "buy awp;buy deagle;buy hegrenade;buy nvgs;buy vesthelm;";
    // The defuse kit brings nothing with it, though the m4a1 still brings the ak47.
    QTest::newRow("defuse-kit-alone") << QStringList{ "m4a1" } << QStringList{ "defuser" } << true
                                      << "buy m4a1;buy ak47;buy defuser;";
    // With the box clear the commands keep the plain slot order, with no counterparts.
    QTest::newRow("off-as-before")
        << QStringList{ "ak47", "elite", "vest" } << QStringList{ "primammo", "defuser" } << false
        << "buy ak47;buy elite;buy primammo;buy defuser;buy vest;";
}

void TestPurchase::bothTeams()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, checks);
    QFETCH(bool, bothTeams);
    QFETCH(QString, commands);

    Purchase p;
    // The box is set before the picks, and every pick and tick must be accepted.
    p.setBothTeams(bothTeams);
    for (const QString &option : options)
        QVERIFY(p.selectOption(option));
    for (const QString &check : checks)
        QVERIFY(p.setCheck(check, CheckState::Ticked));
    // purchaseCommands gives the command string without the bind wrapper around it.
    QCOMPARE(model::purchaseCommands(p.selection()), commands);
    // The summary speaks of the picks alone, whichever way the box is.
    Purchase single;
    for (const QString &option : options)
        single.selectOption(option);
    for (const QString &check : checks)
        single.setCheck(check, CheckState::Ticked);
    QCOMPARE(p.summary().captions, single.summary().captions);
}

// Each ready-made buy: its exact line and what each team pays for it.
void TestPurchase::readyBuys_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("commands");
    QTest::addColumn<int>("terrorists");
    QTest::addColumn<int>("counterTerrorists");

    // The prices are what each team pays; a vest alone and a deagle alone each come to 650 for
    // either team.
    QTest::newRow("first-round-vest") << "Первый раунд: бронежилет"
                                      << "buy vest;" << 650 << 650;
    QTest::newRow("first-round-deagle") << "Первый раунд: Desert Eagle"
                                        << "buy deagle;" << 650 << 650;
    // The line buys both rifles, yet each team pays only for its own: with the vest at 650, 2650
    // leaves 2000 for the Galil and 2900 leaves 2250 for the FAMAS.
    QTest::newRow("force-buy") << "Форс-бай: Galil / FAMAS и бронежилет"
                               << "buy galil;buy famas;buy vest;" << 2650 << 2900;
    // The two teams' totals differ by 800: the m4a1 at 3100 against the ak47 at 2500 accounts for
    // 600, and the defuse kit at 200 is paid by the counter-terrorists alone.
    QTest::newRow("full-buy") << "Полная закупка: AK-47 / M4A1"
                              << "buy ak47;buy m4a1;buy flashbang;buy flashbang;buy hegrenade;"
                                 "buy smokegrenade;buy defuser;buy vesthelm;"
                              << 4500 << 5300;
    // The sniper buy holds no team-only item, so both teams pay 6600.
    QTest::newRow("sniper") << "Снайпер: AWP"
                            << "buy awp;buy deagle;buy flashbang;buy vesthelm;" << 6600 << 6600;
}

void TestPurchase::readyBuys()
{
    QFETCH(QString, title);
    QFETCH(QString, commands);
    QFETCH(int, terrorists);
    QFETCH(int, counterTerrorists);

    // Looks the buy up by its title, so this test does not depend on the table's order; the
    // QVERIFY stops the test before the end iterator is used.
    const auto buy = std::find_if(model::kReadyBuys.begin(), model::kReadyBuys.end(),
        [&](const model::ReadyBuy &b) { return b.title == title; });
    QVERIFY(buy != model::kReadyBuys.end());
    Purchase p;
    p.setKey(QStringLiteral("F8"));
    p.choose(*buy);
    // The key set before choose survives it and wraps the buy's commands.
    QCOMPARE(model::composeBindLine(p.selection()), R"(bind "F8" ")" + commands + '"');
    // Choosing a ready buy turns the both-teams box on, which is what puts each rifle's
    // counterpart into the line.
    QVERIFY(p.selection().bothTeams);
    QCOMPARE(model::teamPrice(p.selection(), model::Team::Terrorists), terrorists);
    QCOMPARE(model::teamPrice(p.selection(), model::Team::CounterTerrorists), counterTerrorists);
}

// Whatever was picked before goes, as the clicks on the buy's items would
// leave it: lines written and emptied, the flashbang quantity group shown
// with the buy's count, the key kept.
void TestPurchase::readyBuyReplacesEverything()
{
    Purchase p;
    p.setKey(QStringLiteral("KP_END"));
    // Fills the pistol, primary and armour groups, ticks both ammunition boxes, night vision, the
    // HE grenade and the flashbang, and picks two flashbangs, so every line the buy touches
    // already holds something.
    for (const char *option : { "usp", "m249", "vesthelm" })
        p.selectOption(QString::fromLatin1(option));
    for (const char *check : { "primammo", "secammo", "nvgs", "hegrenade", "flashbang" })
        p.setCheck(QString::fromLatin1(check), CheckState::Ticked);
    p.selectFlashbangs(2);

    p.choose(model::kReadyBuys[4]); // AWP, Night Hawk, one flashbang, vest and helmet
    // The key survives choose.
    QCOMPARE(p.selection().key, "KP_END");
    QCOMPARE(
        model::purchaseCommands(p.selection()), "buy awp;buy deagle;buy flashbang;buy vesthelm;");
    QCOMPARE(caption(p, "Label16"), "1 - Desert Eagle");
    QCOMPARE(caption(p, "Label15"), "2 - AWP");
    QCOMPARE(caption(p, "Label57"), "-flashbang 1шт");
    // The HE line was written earlier and is now emptied, while the smoke line, never ticked,
    // keeps its blank.
    QCOMPARE(caption(p, "Label58"), QString());
    QCOMPARE(caption(p, "Label59"), kBlank); // never ticked
    QCOMPARE(caption(p, "Label75"), QString());
    // The buy's single flashbang shows the group with a quantity of 1, replacing the earlier 2.
    QVERIFY(p.isQuantityGroupVisible());
    QCOMPARE(p.selectedFlashbangs(), 1);

    p.choose(model::kReadyBuys[0]); // the vest alone: no pistol, no grenade
    QCOMPARE(model::purchaseCommands(p.selection()), "buy vest;");
    // The pistol line is emptied, while the grenade header stays written, as it does after any
    // clearing.
    QCOMPARE(caption(p, "Label16"), QString());
    QCOMPARE(caption(p, "Label17"), "3 - Grenade:");
    QVERIFY(!p.isQuantityGroupVisible());
    // The hidden group keeps the quantity the previous buy left, just as after clearing the box by
    // hand.
    QCOMPARE(p.selectedFlashbangs(), 1);
}

QTEST_GUILESS_MAIN(TestPurchase)
#include "tst_purchase.moc"
