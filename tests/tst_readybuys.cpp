// The advice of the ready-made buys against the game's own numbers: every
// figure and comparison a tooltip states is a row here, decided by the item
// table and the game facts.
#include "gamefacts.h"
#include "model/items.h"
#include "model/readybuys.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace model;
using namespace gamefacts;

namespace {

// The cheapest assault rifle this team can buy.
QStringView cheapestRifle(Team team)
{
    // The six rifles are checked in this order, and a rifle replaces the current pick only when it
    // is strictly cheaper. On a tie, the one listed first stays. For terrorists, galil at $2000 is
    // kept unless a later rifle they may buy costs less.
    const QStringView rifles[] = { u"galil", u"ak47", u"famas", u"m4a1", u"sg552", u"aug" };
    // Stays empty until the first rifle the team may buy. If none of the six is allowed, the empty
    // view is returned.
    QStringView cheapest;
    for (QStringView id : rifles) {
        const Item &rifle = item(id);
        if ((rifle.team == Team::Both || rifle.team == team)
            && (cheapest.isEmpty() || rifle.price < item(cheapest).price))
            cheapest = id;
    }
    return cheapest;
}

} // namespace

// Each row pairs a phrase that must appear in a ready buy's advice with a flag. The flag is
// computed once, in the data function, from the item table and the game facts.
class TestReadyBuys : public QObject
{
    Q_OBJECT

private slots:
    void advice_data();
    void advice();
};

void TestReadyBuys::advice_data()
{
    QTest::addColumn<int>("buy");
    QTest::addColumn<QString>("claim");
    QTest::addColumn<bool>("holds");

    // Counts the items in the grenades section. The "all three kinds" row holds only if there are
    // exactly three and buy 3 holds flashbangs, an HE grenade and a smoke grenade.
    const auto grenades = std::count_if(
        kItems.begin(), kItems.end(), [](const Item &i) { return i.section == Section::Grenades; });
    const struct
    {
        // Zero-based index into kReadyBuys.
        int buy;
        const char *claim;
        bool holds;
    } rows[] = {
        { 0, "В первом раунде у вас $800", kStartMoney == 800 },
        { 0, "Бронежилет за $650", item(u"vest").price == 650 },
        // A vest lets through armourRatio / 2 of a body hit: about half for
        // both starting pistols.
        { 0,
            "почти вдвое уменьшает урон от стартовых пистолетов, Glock и USP, при попадании в "
            "корпус",
            std::abs(*facts(u"glock").armourRatio / 2 - 0.5) <= 0.05
                && std::abs(*facts(u"usp").armourRatio / 2 - 0.5) <= 0.05 },
        { 1, "стоит $650 из стартовых $800", item(u"deagle").price == 650 && kStartMoney == 800 },
        { 1, "вблизи убивает одним попаданием в голову даже в шлеме",
            kills(hit(u"deagle", HitGroup::Head, Armour::VestAndHelmet))
                && kills(hit(u"deagle", HitGroup::Head, Armour::VestAndHelmet, kClose)) },
        { 1, "в магазине всего 7 патронов",
            item(u"deagle").magazine == 7
                && std::all_of(kItems.begin(), kItems.end(),
                    [](const Item &i) {
                        // Non-pistols pass at once. Every pistol but the deagle must hold more
                        // than 7, so "only 7" holds only while the deagle has the smallest pistol
                        // magazine.
                        return i.section != Section::Pistols || i.id == u"deagle"
                            || *i.magazine > 7;
                    }) },
        { 2, "самый дешёвый автомат своей команды",
            cheapestRifle(Team::Terrorists) == u"galil"
                && cheapestRifle(Team::CounterTerrorists) == u"famas" },
        { 2, "Galil за $2000", item(u"galil").price == 2000 },
        { 2, "FAMAS за $2250", item(u"famas").price == 2250 },
        { 3, "гранаты всех трёх видов",
            grenades == 3 && kReadyBuys[3].flashbangs > 0
                && std::count(kReadyBuys[3].items.begin(), kReadyBuys[3].items.end(), u"hegrenade")
                && std::count(
                    kReadyBuys[3].items.begin(), kReadyBuys[3].items.end(), u"smokegrenade") },
        { 3, "его покупает только спецназ", item(u"defuser").team == Team::CounterTerrorists },
        { 3, "сокращает разминирование бомбы с 10 до 5 секунд",
            kDefuseSeconds == 10 && kDefuseWithKitSeconds == 5 },
        // Arms take what the chest takes; legs are never armoured.
        { 4, "убивает одним попаданием в голову, грудь, живот или руку даже сквозь бронежилет",
            kills(hit(u"awp", HitGroup::Head, Armour::VestAndHelmet))
                && kills(hit(u"awp", HitGroup::Chest, Armour::Vest))
                && kills(hit(u"awp", HitGroup::Stomach, Armour::Vest))
                && kills(hit(u"awp", HitGroup::Arm, Armour::Vest)) },
        { 4, "в ногу — нет", !kills(hit(u"awp", HitGroup::Leg, Armour::None)) },
        { 4, "между выстрелами AWP проходит 1,5 секунды", facts(u"awp").interval == 1.5 },
    };
    for (const auto &row : rows) {
        // Row names count buys from 1, while the column stays zero-based. So buy 0 appears as "1:
        // В первом раунде…".
        QTest::addRow("%d: %s", row.buy + 1, row.claim)
            << row.buy << QString::fromUtf8(row.claim) << row.holds;
    }
}

void TestReadyBuys::advice()
{
    QFETCH(int, buy);
    QFETCH(QString, claim);
    QFETCH(bool, holds);
    // Two separate checks. The phrase must be in the advice, and on failure the whole advice is
    // printed. Then the fact behind the phrase must hold.
    const QString advice = kReadyBuys[buy].advice.toString();
    QVERIFY2(advice.contains(claim), qPrintable(advice));
    QVERIFY(holds);
}

QTEST_GUILESS_MAIN(TestReadyBuys)
#include "tst_readybuys.moc"
