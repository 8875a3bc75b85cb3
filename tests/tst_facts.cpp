// The descriptions against the game's own numbers in the item table: every
// number a text states and every comparison it makes is a row here, decided
// by the table, and a text may state none that is not.
#include "gamefacts.h"
#include "model/items.h"
#include "model/price.h"
#include "model/purchase.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

using namespace model;
using namespace gamefacts;

namespace {

const Item &item(QStringView id)
{
    const Item *found = findItem(id);
    if (!found)
        qFatal("no item %s", qPrintable(id.toString()));
    return *found;
}

const ItemFacts &facts(QStringView id)
{
    return kFacts[rowOf(item(id))].facts;
}

using Group = std::initializer_list<QStringView>;
// Kinds of gun the texts compare within; the table has no column for them.
const Group kPistols = { u"usp", u"glock", u"deagle", u"p228", u"elite", u"fiveseven" };
const Group kSubmachineGuns = { u"mp5navy", u"tmp", u"p90", u"mac10", u"ump45" };
const Group kAssaultRifles = { u"galil", u"ak47", u"famas", u"m4a1", u"sg552", u"aug" };
const Group kSniperRifles = { u"scout", u"awp", u"g3sg1", u"sg550" };

std::vector<QStringView> guns()
{
    std::vector<QStringView> ids;
    for (const Item &i : kItems) {
        if (facts(i.id).damage)
            ids.push_back(i.id);
    }
    return ids;
}

std::vector<QStringView> rifles()
{
    std::vector<QStringView> ids(kAssaultRifles.begin(), kAssaultRifles.end());
    ids.insert(ids.end(), kSniperRifles.begin(), kSniperRifles.end());
    return ids;
}

// Whether the item's value beats every other one's in the group: strictly
// greater by `better`, where `better` is a strict order.
template <typename Ids, typename Key, typename Better = std::greater<>>
bool beatsAll(QStringView id, const Ids &group, Key key, Better better = {})
{
    return std::all_of(group.begin(), group.end(),
        [&](QStringView other) { return other == id || better(key(id), key(other)); });
}

int damage(QStringView id)
{
    return *facts(id).damage;
}
double interval(QStringView id)
{
    return *facts(id).interval;
}
int speed(QStringView id)
{
    return *facts(id).speed;
}
int price(QStringView id)
{
    return item(id).price;
}

// Health taken by one bullet at point-blank range, where distance costs
// nothing: on the part hit, through a vest (and a helmet on the head) or not.
double hit(QStringView id, double part, bool armoured)
{
    const ItemFacts &f = facts(id);
    return *f.damage * part * (armoured ? *f.armourRatio / 2 : 1.0);
}
bool kills(double health)
{
    return health >= kHealth;
}

// Slower than most primary weapons, which is what the texts mean by heavy.
bool heavy(QStringView id)
{
    std::vector<int> speeds;
    for (const Item &i : kItems) {
        if (i.section == Section::Weapons)
            speeds.push_back(*facts(i.id).speed);
    }
    std::sort(speeds.begin(), speeds.end());
    return speed(id) < speeds[speeds.size() / 2];
}

bool near(double value, double target, double tolerance)
{
    return std::abs(value - target) <= tolerance;
}

// A row that no column can decide, vetted as such: the author's judgement,
// a piece of advice, or words that only sound like a claim.
constexpr bool kOpinion = true;
constexpr bool kAdvice = true;
constexpr bool kNotAClaim = true;

struct Claim
{
    const char *item;
    const char *words; // as the text has them, no-break spaces as spaces
    bool holds;
};

std::vector<Claim> claims()
{
    const Silencer usp = *facts(u"usp").silencer;
    const Silencer m4a1 = *facts(u"m4a1").silencer;
    const Burst glock = *facts(u"glock").burst;
    const int glockBurstDamage = damage(u"glock") + (glock.rounds - 1) * *glock.laterDamage;
    const int grenadePrice =
        std::min({ price(u"flashbang"), price(u"hegrenade"), price(u"smokegrenade") });
    const int maxPistolPrice = price(*std::max_element(kPistols.begin(), kPistols.end(),
        [](QStringView a, QStringView b) { return price(a) < price(b); }));
    const std::vector<QStringView> all = guns();
    std::vector<QStringView> allItems;
    for (const Item &i : kItems)
        allItems.push_back(i.id);
    std::vector<QStringView> bulletPrimaries; // every primary weapon but the shotguns
    for (const Item &i : kItems) {
        if (i.section == Section::Weapons && facts(i.id).pellets == 1)
            bulletPrimaries.push_back(i.id);
    }
    const auto slowest = [&](QStringView id) {
        return std::none_of(
            all.begin(), all.end(), [&](QStringView other) { return speed(other) < speed(id); });
    };
    const auto fastestFiring = [&](QStringView id) {
        return std::none_of(all.begin(), all.end(),
            [&](QStringView other) { return interval(other) < interval(id); });
    };

    return {
        { "usp", "точность ещё немного вырастет", usp.silencedSpread < usp.spread },
        { "usp", "но урон упадёт", usp.damage < damage(u"usp") },

        { "glock", "очередями по три патрона", glock.rounds == 3 },
        { "glock", "Противника без бронежилета уложит пара очередей в упор",
            kills(2 * glockBurstDamage) && !kills(glockBurstDamage) },
        { "glock", "одной очереди хватит, только если пуля попадёт в голову",
            !kills(glockBurstDamage) && kills(hit(u"glock", kHeadMultiplier, false)) },
        { "glock", "В магазине 20 патронов", item(u"glock").magazine == 20 },
        { "glock", "это шесть очередей и ещё пара одиночных выстрелов",
            item(u"glock").magazine == 6 * glock.rounds + 2 },

        { "deagle", "Самый мощный пистолет в игре", beatsAll(u"deagle", kPistols, damage) },
        { "deagle", "стены он пробивает лучше остальных",
            beatsAll(u"deagle", kPistols, [](QStringView id) { return *facts(id).penetration; }) },
        { "deagle", "Попадание в голову убивает сразу, даже если на противнике шлем",
            kills(hit(u"deagle", kHeadMultiplier, true)) },
        { "deagle", "дигл стоит $650", price(u"deagle") == 650 },
        { "deagle", "из стартовых $800 останется всего $150",
            kStartMoney == 800 && kStartMoney - price(u"deagle") == 150 },
        { "deagle", "ни на бронежилет, ни даже на гранату этого не хватит",
            kStartMoney - price(u"deagle") < std::min(price(u"vest"), grenadePrice) },
        { "deagle", "35 запасных", facts(u"deagle").reserve == 35 },
        { "deagle", "В магазине всего 7 патронов", item(u"deagle").magazine == 7 },

        { "p228", "недорогой",
            beatsAll(u"p228", Group{ u"p228", u"deagle", u"elite", u"fiveseven" }, price,
                std::less<>()) },
        { "p228", "бьёт он сильнее стандартных",
            damage(u"p228") > std::max(damage(u"usp"), damage(u"glock")) },
        { "p228", "в магазине всего 13 патронов", item(u"p228").magazine == 13 },

        { "elite", "Сразу два пистолета", kNotAClaim },
        { "elite", "В двух магазинах вместе 30 патронов", item(u"elite").magazine == 30 },
        { "elite", "стреляют они чаще любого другого пистолета",
            beatsAll(u"elite", kPistols, interval, std::less<>())
                && interval(u"elite") < glock.burstInterval / glock.rounds },
        { "elite", "пуля у неё слабее", damage(u"elite") < damage(u"deagle") },
        { "elite", "стреляет она почти вдвое чаще",
            near(interval(u"deagle") / interval(u"elite"), 1.85, 0.15) },

        { "fiveseven", "20 патронов в магазине", item(u"fiveseven").magazine == 20 },
        { "fiveseven", "ещё 100 в запасе", facts(u"fiveseven").reserve == 100 },

        { "m3", "около 0,9 секунды", near(interval(u"m3"), 0.9, 0.05) },
        { "m3",
            "один точный выстрел в голову с близкого расстояния убивает даже противника в шлеме",
            kills(facts(u"m3").pellets * hit(u"m3", kHeadMultiplier, true)) },

        { "xm1014", "В отличие от Leone 12 Gauge Super (M3), цевьё здесь передёргивать не нужно",
            item(u"m3").name == u"Leone 12 Gauge Super" && interval(u"xm1014") < interval(u"m3") },
        { "xm1014", "все 7 патронов уходят за полторы секунды",
            item(u"xm1014").magazine == 7
                && near((*item(u"xm1014").magazine - 1) * interval(u"xm1014"), 1.5, 0.01) },
        { "xm1014", "Стены дробь не пробивает", facts(u"xm1014").penetration == 0 },

        { "mp5navy", "стоит он недорого", beatsAll(u"mp5navy", rifles(), price, std::less<>()) },
        { "mp5navy", "если не поливать без толку стены и ящики", kNotAClaim },
        { "mp5navy", "В запасе 120 патронов", facts(u"mp5navy").reserve == 120 },
        { "mp5navy", "остаёшься лёгким и подвижным", speed(u"mp5navy") == speed(u"usp") },

        { "tmp", "Самое скорострельное оружие в игре наравне с ES C90 (P90)",
            fastestFiring(u"tmp") && interval(u"p90") == interval(u"tmp")
                && std::count_if(all.begin(), all.end(),
                       [](QStringView id) { return interval(id) == interval(u"tmp"); })
                    == 2 },
        { "tmp", "в магазине 30 патронов", item(u"tmp").magazine == 30 },
        { "tmp", "бьёт он слабо", beatsAll(u"tmp", bulletPrimaries, damage, std::less_equal<>()) },
        { "tmp", "скорострельность почти не даёт преимущества", kOpinion },

        { "p90", "магазином на 50 патронов — больше только у пулемёта",
            item(u"p90").magazine == 50
                && std::count_if(all.begin(), all.end(),
                       [](QStringView id) { return *item(id).magazine > 50; })
                    == 1
                && item(u"m249").magazine > 50 },
        { "p90", "чаще всех в игре, наравне с TMP",
            fastestFiring(u"p90") && interval(u"tmp") == interval(u"p90") },
        { "p90", "бегаешь с ним лишь чуть медленнее, чем с MP5",
            speed(u"p90") < speed(u"mp5navy") && speed(u"mp5navy") - speed(u"p90") <= 10 },

        { "mac10", "Пуля у MAC-10 сильнее, чем у MP5", damage(u"mac10") > damage(u"mp5navy") },
        { "mac10", "очередями по 2–4 патрона", kAdvice },

        { "ump45", "в магазине у него всего 25 патронов", item(u"ump45").magazine == 25 },
        { "ump45", "он дешевле и стреляет чаще",
            price(u"mp5navy") < price(u"ump45") && interval(u"mp5navy") < interval(u"ump45") },
        { "ump45", "30 патронов против 25",
            item(u"mp5navy").magazine == 30 && item(u"ump45").magazine == 25 },
        { "ump45", "хоть пуля и слабее", damage(u"mp5navy") < damage(u"ump45") },

        { "galil", "Самая дешёвая винтовка в игре",
            beatsAll(u"galil", rifles(), price, std::less<>()) },
        { "galil", "патрон у неё тот же, что у M4A1", facts(u"galil").ammo == facts(u"m4a1").ammo },
        { "galil", "магазин даже больше — на 35 патронов",
            item(u"galil").magazine == 35 && item(u"galil").magazine > item(u"m4a1").magazine },
        { "galil", "стреляет так же часто", interval(u"galil") == interval(u"m4a1") },
        { "galil", "слабовата по точности", kOpinion },
        { "galil", "пока на CV-47 (АК-47) ещё не хватает денег", price(u"galil") < price(u"ak47") },

        { "ak47", "пуля у него сильнее, чем у других штурмовых винтовок",
            beatsAll(u"ak47", kAssaultRifles, damage) },
        { "ak47", "пробивает две стены", facts(u"ak47").penetration == 2 },
        { "ak47", "попадание в голову убивает даже противника в шлеме",
            kills(hit(u"ak47", kHeadMultiplier, true)) },
        { "ak47", "бегать с ним медленнее, чем с M4A1", speed(u"ak47") < speed(u"m4a1") },
        { "ak47", "очередями по два патрона", kAdvice },

        { "famas", "под тот же патрон, что и IDF Defender (Galil) с M4A1",
            facts(u"famas").ammo == facts(u"galil").ammo
                && facts(u"famas").ammo == facts(u"m4a1").ammo },
        { "famas", "в обычном режиме стреляет так же часто: около 670 выстрелов в минуту",
            interval(u"famas") == interval(u"galil") && interval(u"famas") == interval(u"m4a1")
                && near(60 / interval(u"famas"), 670, 5) },
        { "famas", "режим очередей по три патрона", facts(u"famas").burst->rounds == 3 },
        { "famas", "три пули очереди вылетают ещё чаще",
            facts(u"famas").burst->roundInterval < interval(u"famas") },

        { "m4a1", "стрелять станет точнее", m4a1.silencedSpread < m4a1.spread },
        { "m4a1", "урон вблизи не изменится", m4a1.damage == damage(u"m4a1") },
        { "m4a1", "с расстоянием будет падать чуть быстрее",
            *m4a1.rangeModifier < *facts(u"m4a1").rangeModifier },
        { "m4a1", "небольшой потери урона",
            near(*m4a1.rangeModifier, *facts(u"m4a1").rangeModifier, 0.05) },

        { "aug", "прицел с приближением, как у Krieg 552",
            facts(u"aug").scope->zoomLevels == facts(u"sg552").scope->zoomLevels },
        { "aug", "держишь тот же проход", kNotAClaim },

        { "scout", "Самая лёгкая снайперская винтовка", beatsAll(u"scout", kSniperRifles, speed) },
        { "scout", "одно попадание в тело не убивает",
            !kills(hit(u"scout", kStomachMultiplier, false)) },
        { "scout", "убивает только выстрел в голову", kills(hit(u"scout", kHeadMultiplier, true)) },
        { "scout", "затвор передёргивается быстро", interval(u"scout") < interval(u"awp") },
        { "scout", "бегать с ней можно быстрее, чем с любым другим оружием",
            beatsAll(
                u"scout", allItems, [](QStringView id) { return facts(id).speed.value_or(0); }) },

        { "awp", "Самая тяжёлая снайперская винтовка наравне с D3/AU1 и Krieg 550 Commando",
            slowest(u"awp") && speed(u"g3sg1") == speed(u"awp") && speed(u"sg550") == speed(u"awp")
                && std::count_if(all.begin(), all.end(),
                       [](QStringView id) { return speed(id) == speed(u"awp"); })
                    == 3 },
        { "awp", "Убивает с одного выстрела, куда бы ты ни попал, кроме ног",
            kills(hit(u"awp", 1, true)) && !kills(hit(u"awp", kLegMultiplier, false)) },
        { "awp", "затвор передёргивается долго", beatsAll(u"awp", all, interval) },
        { "awp", "с ней ты заметно медленнее остальных",
            std::all_of(all.begin(), all.end(),
                [](QStringView id) {
                    return speed(id) == speed(u"awp") || speed(id) >= speed(u"awp") + 5;
                }) },

        { "g3sg1", "передёргивать затвор между выстрелами не нужно",
            interval(u"g3sg1") < interval(u"scout") && interval(u"g3sg1") < interval(u"awp") },
        { "g3sg1", "в магазине 20 патронов", item(u"g3sg1").magazine == 20 },
        { "g3sg1", "бьёт она сильно",
            std::count_if(all.begin(), all.end(),
                [](QStringView id) { return damage(id) > damage(u"g3sg1"); })
                == 1 },
        { "g3sg1", "огромный вес", slowest(u"g3sg1") },
        { "g3sg1", "цена $5000", price(u"g3sg1") == 5000 },

        { "sg550", "Это аналог D3/AU1 (G3SG1)",
            interval(u"sg550") == interval(u"g3sg1") && speed(u"sg550") == speed(u"g3sg1")
                && facts(u"sg550").scope->zoomLevels == facts(u"g3sg1").scope->zoomLevels },
        { "sg550", "магазин у неё на 30 патронов", item(u"sg550").magazine == 30 },
        { "sg550", "стоит она на $800 дешевле", price(u"g3sg1") - price(u"sg550") == 800 },

        { "m249", "100 патронов в ленте и ещё 200 в запасе",
            item(u"m249").magazine == 100 && facts(u"m249").reserve == 200 },
        { "m249", "на деле пользы от такого запаса немного", kOpinion },
        { "m249", "самый дорогой в игре", beatsAll(u"m249", allItems, price) },
        { "m249", "бегать с ним тяжело", heavy(u"m249") },
        { "m249", "пуля почти как у CV-47 (АК-47)",
            damage(u"m249") < damage(u"ak47") && damage(u"ak47") - damage(u"m249") <= 1 },
        { "m249", "$16000", kMoneyCap == 16000 },

        { "flashbang", "купить до двух штук", facts(u"flashbang").carryLimit == 2 },
        { "flashbang", "секунд на семь", near(kFlashPointBlankSeconds, 7, 0.5) },
        { "flashbang", "четыре из них — добела", near(kFlashPointBlankWhiteSeconds, 4, 0.5) },

        { "hegrenade", "купить только одну", facts(u"hegrenade").carryLimit == 1 },
        { "hegrenade", "сплошная стена его останавливает", kWallsStopBlast },
        { "hegrenade", "самая ценная из гранат: только она наносит урон",
            kBlastDamage > 0 && !facts(u"flashbang").damage && !facts(u"smokegrenade").damage },

        { "smokegrenade", "купить только одну", facts(u"smokegrenade").carryLimit == 1 },
        { "smokegrenade", "бросить сразу 2–3 штуки вместе с товарищами",
            facts(u"smokegrenade").carryLimit < 2 },

        { "vest", "Купить можно только один", facts(u"vest").carryLimit == 1 },

        { "nvgs", "(по умолчанию N)", kNightVisionKey == u"N" },
        { "nvgs", "$1250 — дороже любого пистолета",
            price(u"nvgs") == 1250 && price(u"nvgs") > maxPistolPrice },

        { "defuser", "на разминирование уходит 10 секунд", kDefuseSeconds == 10 },
        { "defuser", "вдвое меньше, всего 5 секунд",
            kDefuseWithKitSeconds == 5 && kDefuseWithKitSeconds * 2 == kDefuseSeconds },
    };
}

QString description(QStringView id)
{
    QFile file(QStringLiteral(QUORVANE_ASSETS_DIR "/descriptions/%1.txt").arg(id));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll()).replace(QChar(0x00A0), u' ').trimmed();
}

// Words that state a number or compare: each must stand inside a claim of
// the table. Digits inside a name («M4A1», «CV-47») are not numbers.
const QRegularExpression kMarker(
    QStringLiteral(R"((?<![\w\-./])\$?\d+(?:,\d+)?(?![\w\-/])|)"
                   R"((?<!\w)(?:)"
                   R"(один|одну|два|две|двух|три|трёх|четыре|пять|шесть|семь|восемь|десять|)"
                   R"(полтор\w*|вдвое|втрое|вчетверо|)"
                   R"(сам(?:ый|ая|ое|ого|ой|ую|ым|ых)|единствен\w*|)"
                   R"(быстрее|медленнее|чаще|реже|тяжелее|легче|дороже|дешевле|сильнее|слабее|)"
                   R"(больше|меньше|тяжёл\w*|лёгк\w*|слаб\w*|(?:не)?дорог\w*|дешёв\w*|)"
                   R"(скорострел\w*|наравне|аналог\w*|предыдущ\w*|как у|так же|т(?:е|от) же|)"
                   R"(стен\w*|лестниц\w*|запас\w*|надолго|секунд\w*)(?!\w))"),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);

} // namespace

class TestFacts : public QObject
{
    Q_OBJECT

private slots:
    void claimHolds_data();
    void claimHolds();
    void everyClaimIsARow_data();
    void everyClaimIsARow();
    void onlyForItsTeam_data();
    void onlyForItsTeam();
    void totalAtListPrices_data();
    void totalAtListPrices();
};

void TestFacts::claimHolds_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("holds");
    for (const Claim &claim : claims()) {
        QTest::addRow("%s: %s", claim.item, claim.words)
            << QString::fromLatin1(claim.item) << QString::fromUtf8(claim.words) << claim.holds;
    }
}

// The text still says it, and the table agrees.
void TestFacts::claimHolds()
{
    QFETCH(QString, item);
    QFETCH(QString, words);
    QFETCH(bool, holds);
    QVERIFY2(description(item).contains(words), "the text no longer says so");
    QVERIFY2(holds, "the game's numbers say otherwise");
}

void TestFacts::everyClaimIsARow_data()
{
    QTest::addColumn<QString>("item");
    for (const Item &i : kItems)
        QTest::newRow(i.id.toLatin1().constData()) << i.id.toString();
}

void TestFacts::everyClaimIsARow()
{
    QFETCH(QString, item);
    const QString text = description(item);
    // The guide's names of the items carry numbers of their own.
    QString masked = text;
    for (const Item &i : kItems)
        masked.replace(i.name.toString(), QString(i.name.size(), u'#'));

    std::vector<bool> covered(text.size(), false);
    for (const Claim &claim : claims()) {
        if (item != QLatin1String(claim.item))
            continue;
        const QString words = QString::fromUtf8(claim.words);
        for (qsizetype at = text.indexOf(words); at >= 0; at = text.indexOf(words, at + 1))
            std::fill(covered.begin() + at, covered.begin() + at + words.size(), true);
    }
    QStringList unchecked;
    for (auto it = kMarker.globalMatch(masked); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!std::all_of(covered.begin() + m.capturedStart(), covered.begin() + m.capturedEnd(),
                [](bool c) { return c; }))
            unchecked << text.mid(
                qMax<qsizetype>(0, m.capturedStart() - 25), m.capturedLength() + 50);
    }
    QVERIFY2(unchecked.isEmpty(),
        qPrintable(QStringLiteral("claims the table does not check: «%1»")
                       .arg(unchecked.join(QStringLiteral("», «")))));
}

void TestFacts::onlyForItsTeam_data()
{
    everyClaimIsARow_data();
}

// «только для спецназа», «только террористам»: exactly where the game
// refuses the item to the other team.
void TestFacts::onlyForItsTeam()
{
    QFETCH(QString, item);
    static const QRegularExpression restriction(
        QStringLiteral(R"(только\s+(?:для\s+)?(спецназ|террорист))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QString said = restriction.match(description(item)).captured(1);
    const Team team = ::item(item).team;
    const QString expected = team == Team::CounterTerrorists ? QStringLiteral("спецназ")
        : team == Team::Terrorists                           ? QStringLiteral("террорист")
                                                             : QString();
    QCOMPARE(said.toLower(), expected);
}

// Picks made through the model as the pages make them; "2" picks the second
// flashbang quantity button.
void TestFacts::totalAtListPrices_data()
{
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<int>("total");
    QTest::newRow("nothing picked") << QStringList{} << 0;
    QTest::newRow("a pistol in their place") << QStringList{ "deagle" } << 650;
    QTest::newRow("one of each kind")
        << QStringList{ "ak47", "deagle", "vesthelm", "hegrenade" } << 2500 + 650 + 1000 + 300;
    QTest::newRow("a second weapon replaces the first")
        << QStringList{ "awp", "m4a1", "fiveseven" } << 3100 + 750;
    QTest::newRow("two flashbangs count twice")
        << QStringList{ "glock", "flashbang", "2" } << 400 + 2 * 200;
    QTest::newRow("ammunition costs nothing")
        << QStringList{ "m4a1", "usp", "primammo", "secammo" } << 3100 + 500;
    QTest::newRow("the dearest of everything") << QStringList{ "m249", "elite", "flashbang", "2",
        "hegrenade", "smokegrenade", "vesthelm", "nvgs",
        "defuser" } << 5750 + 800 + 2 * 200 + 300 + 300 + 1000 + 1250 + 200;
}

void TestFacts::totalAtListPrices()
{
    QFETCH(QStringList, picks);
    QFETCH(int, total);
    Purchase purchase;
    for (const QString &pick : picks) {
        const bool done = pick == u"2"
            ? purchase.selectFlashbangs(2)
            : purchase.selectOption(pick) || purchase.setCheck(pick, CheckState::Ticked);
        QVERIFY2(done, qPrintable(pick));
    }
    QCOMPARE(listPrice(purchase.selection()), total);
    // The key is no purchase, whatever it reads.
    purchase.setKey(QStringLiteral("buy awp;"));
    QCOMPARE(listPrice(purchase.selection()), total);
}

QTEST_GUILESS_MAIN(TestFacts)
#include "tst_facts.moc"
