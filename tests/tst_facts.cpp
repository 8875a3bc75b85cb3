// The guide's texts against the game's own figures (tests/gamefacts.h and
// the item table): every number a description states and every comparison,
// judgement or piece of advice it gives is a row here, decided by the figures
// with the sentence's own qualifiers (at what distance, compared with what,
// in which mode), and a text may state none that is not. The program's other
// texts that speak of the game are rows too.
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

// Linear search by `id` through any table whose rows carry one; the first matching row wins. A
// missing id calls qFatal, which ends the whole test run instead of failing one row, so every id
// the claims name must be in the table it is looked up in. The returned reference points into
// `rows` and lives as long as that table does.
template <typename Rows> const auto &rowFor(const Rows &rows, QStringView id)
{
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const auto &row) { return row.id == id; });
    if (found == rows.end())
        qFatal("no row for %s", qPrintable(id.toString()));
    return *found;
}

using Group = std::initializer_list<QStringView>;
// Kinds of gun the texts compare within; the table has no column for them.
const Group kPistols = { u"usp", u"glock", u"deagle", u"p228", u"elite", u"fiveseven" };
const Group kSubmachineGuns = { u"mp5navy", u"tmp", u"p90", u"mac10", u"ump45" };
const Group kAssaultRifles = { u"galil", u"ak47", u"famas", u"m4a1", u"sg552", u"aug" };
const Group kSniperRifles = { u"scout", u"awp", u"g3sg1", u"sg550" };

// Every item whose facts carry a damage figure, in the item table's order. Items whose damage
// optional is empty are left out. This is the set that "of all the guns" rows range over: fastest
// firing, slowest, highest damage, and the vest-and-helmet count.
std::vector<QStringView> guns()
{
    std::vector<QStringView> ids;
    for (const Item &i : kItems) {
        if (facts(i.id).damage)
            ids.push_back(i.id);
    }
    return ids;
}

// Assault rifles followed by sniper rifles. The "cheapest rifle" row for the Galil and the MP5's
// price row both compare against this combined list.
std::vector<QStringView> rifles()
{
    std::vector<QStringView> ids(kAssaultRifles.begin(), kAssaultRifles.end());
    ids.insert(ids.end(), kSniperRifles.begin(), kSniperRifles.end());
    return ids;
}

// The guns that have a row in kKicks, in that table's order. Kick comparisons such as the largest
// at the 10th round or the strongest in the first rounds range only over these. A gun absent from
// kKicks can neither beat nor lose to them, and calling kick() on it would stop the run in rowFor.
std::vector<QStringView> automaticGuns()
{
    std::vector<QStringView> ids;
    for (const Kick &kick : kKicks)
        ids.push_back(kick.id);
    return ids;
}

// Whether the item's value beats every other one's in the group: strictly
// greater by `better`, where `better` is a strict order.
template <typename Ids, typename Key, typename Better = std::greater<>>
bool beatsAll(QStringView id, const Ids &group, Key key, Better better = {})
{
    // The item itself is skipped, so a group may contain it or not. With the default std::greater,
    // the item's value must be strictly the largest. Passing std::less makes it strictly the
    // smallest. std::less_equal lets ties with the best still count, so two guns sharing the
    // lowest value both pass.
    return std::all_of(group.begin(), group.end(),
        [&](QStringView other) { return other == id || better(key(id), key(other)); });
}

// This accessor and the ones after it dereference the facts' optionals without a check. Each may
// only be called for an item whose facts hold that figure.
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
// Half the facts' armour ratio. The rows read it as the share of a bullet's damage that gets
// through a vest: a ratio of 1.5 gives 0.75, which the Five-SeveN and P90 rows state as "the vest
// stops only a quarter".
double armourShare(QStringView id)
{
    return *facts(id).armourRatio / 2;
}
// Looks up the calibre row for the gun's ammunition and returns its power, so guns on one calibre
// share a value. An ammo id with no calibre row stops the run in rowFor.
int power(QStringView id)
{
    return rowFor(kCalibres, facts(id).ammo).power;
}
const Kick &kick(QStringView id)
{
    return rowFor(kKicks, id);
}

// Chest hits it takes to kill at this distance, and the seconds from the
// first to the last of them.
int hitsToKill(QStringView id, Armour armour, double distance)
{
    // Damage per bullet to the chest for this armour and distance, as hit() computes it.
    const int perHit = hit(id, HitGroup::Chest, armour, distance);
    // Integer ceiling of health over damage per hit. With 100 health and 30 per hit, (100 + 29) /
    // 30 = 4 hits. With exactly 25 per hit it is 124 / 25 = 4, not 5, so an exact divisor needs no
    // extra hit.
    return (kHealth + perHit - 1) / perHit;
}
double timeToKill(QStringView id, Armour armour, double distance)
{
    // The first hit lands at time zero, so n hits take n − 1 intervals. Four hits 0.1 s apart take
    // 0.3 s, and a one-hit kill takes 0.
    return (hitsToKill(id, armour, distance) - 1) * interval(id);
}

// Whether every one of a few listed cases passes.
template <typename T, typename Test> bool each(std::initializer_list<T> cases, Test test)
{
    // An empty case list passes. Otherwise every case must pass, and evaluation stops at the first
    // failure.
    return std::all_of(cases.begin(), cases.end(), test);
}

// Absolute tolerance, whatever the scale of the value: near(x, 0.9, 0.05) accepts anything from
// 0.85 to 0.95.
bool near(double value, double target, double tolerance)
{
    return std::abs(value - target) <= tolerance;
}
// Tolerance relative to `other`, the reference value. within(0.023, 0.020, 0.15) allows 0.003 of
// difference and passes. Swapping the two values changes the allowed gap, so the argument order
// matters.
bool within(double value, double other, double share)
{
    return std::abs(value - other) <= share * other;
}

// The four stances the deviation model tells apart. kStances lists all of them in declaration
// order so that "in every stance" checks can iterate over it.
enum class Stance { Standing, Crouched, Walking, Running };
constexpr auto kStances =
    std::to_array({ Stance::Standing, Stance::Crouched, Stance::Walking, Stance::Running });

const Spread &spreadOf(QStringView id, bool alt)
{
    // Any gun compared for accuracy needs a row in kAccuracy, or rowFor stops the run.
    const Accuracy &accuracy = rowFor(kAccuracy, id);
    // `alt` picks the gun's second spread, which the rows use for the silencer on, the scope in,
    // or the FAMAS burst mode. It dereferences the optional alt row, so only guns that have one
    // may be asked for it.
    return alt ? *accuracy.alt : accuracy.normal;
}

// The largest deviation of a first shot: the stance's floor, the move term
// and the spread.
double deviation(QStringView id, Stance stance, bool alt = false)
{
    // With no `alt`, the normal spread is used.
    const Spread &s = spreadOf(id, alt);
    // Only crouching uses the crouch floor. Standing, walking and running all start from the
    // standing floor.
    const double floor = stance == Stance::Crouched ? s.crouch : s.stand;
    // Running adds the full move term, walking adds the kWalkingMoveShare part of it, and standing
    // or crouching add nothing. For example, with stand 0.01, move 0.2, spread 0.005 and a walking
    // share of 0.5, walking gives 0.01 + 0.1 + 0.005 = 0.115.
    const double move = stance == Stance::Running ? s.move
        : stance == Stance::Walking               ? kWalkingMoveShare * s.move
                                                  : 0.0;
    return floor + move + s.spread;
}

// The largest deviation every shot settles to when the gun is held still and
// fired as fast as it fires, without the kick: each shot's penalty has fallen
// by k = 10^(-cycle / recovery) when the next one leaves.
double spray(QStringView id, Stance stance, bool alt = false)
{
    // The recovery times come from the accuracy row itself, not from the spread picked by `alt`.
    const Accuracy &accuracy = rowFor(kAccuracy, id);
    const Spread &s = spreadOf(id, alt);
    // Only crouching changes the floor and the recovery time. Walking and running are treated as
    // standing here, and the move term is never added.
    const bool crouched = stance == Stance::Crouched;
    const auto &scope = facts(id).scope;
    // In the alt mode, a scope that has its own firing interval sets the cycle. Otherwise the
    // gun's normal interval is used, including for alt modes that are not a scope.
    const double cycle = alt && scope && scope->interval ? *scope->interval : interval(id);
    // The fraction of a shot's penalty left when the next shot leaves: the penalty falls tenfold
    // per recovery time, so one cycle leaves 10^(−cycle/recovery).
    const double k =
        std::pow(10, -cycle / (crouched ? accuracy.recoveryCrouch : accuracy.recoveryStand));
    // Each shot adds `fire`, and by the next shot every earlier penalty has been scaled by k once
    // more. The settled penalty is therefore fire·(k + k² + …) = fire·k/(1 − k). With a 0.1 s
    // cycle and 0.5 s recovery, k = 10^(−0.2) ≈ 0.631, and the term is about 1.71 times fire. A
    // slower gun or faster recovery shrinks k, and the term falls toward zero.
    return (crouched ? s.crouch : s.stand) + s.spread + s.fire * k / (1 - k);
}

// The share of its centre damage the HE blast does at this distance.
double blastShare(double distance)
{
    // A Gaussian falloff whose sigma is a third of the radius, so the radius sits at three sigma.
    // Half way out the share is exp(−1.125) ≈ 0.325, and at the radius exp(−4.5) ≈ 0.011; these
    // are the two figures the HE row tests. At distance zero the share is 1.
    const double sigma = kBlastRadius / 3.0;
    return std::exp(-distance * distance / (2 * sigma * sigma));
}

// What a row is: a claim the figures decide, or an opinion or a piece of
// advice together with the figure it rests on, or words that only sound like
// a claim.
enum class Kind { Claim, Opinion, Advice, NotAClaim };

// One row of the guide's table. `holds` is computed when claims() builds the vector, before any
// test row runs.
struct Claim
{
    // The item id; it names the description file assets/descriptions/<id>.txt and is matched
    // against the item column of the data rows.
    const char *item;
    const char *words; // as the text has them, no-break spaces as spaces
    // Only used to name the row in the test output; what is checked is `holds`.
    Kind kind;
    // For a Claim, whether the figures say what the words say. For an Opinion or Advice, whether
    // the figure it rests on holds. NotAClaim rows are written as true; they exist so that their
    // words count as covered in everyClaimIsARow.
    bool holds;
};

// Builds the full table and evaluates every figure in it, afresh on each call. claimHolds_data
// calls it once, and everyClaimIsARow calls it again for each item row.
std::vector<Claim> claims()
{
    // Both burst structs are read once up front. The dereference requires the Glock and the FAMAS
    // to carry burst data.
    const Burst glock = *facts(u"glock").burst;
    const Burst famas = *facts(u"famas").burst;
    // The cheapest grenade, for the row that says the $150 left after a Deagle buys neither a vest
    // nor any grenade.
    const int grenadePrice =
        std::min({ price(u"flashbang"), price(u"hegrenade"), price(u"smokegrenade") });
    // max_element by price picks the dearest pistol, and price() of it gives the figure the
    // night-vision row must exceed.
    const int maxPistolPrice = price(*std::max_element(kPistols.begin(), kPistols.end(),
        [](QStringView a, QStringView b) { return price(a) < price(b); }));
    // Computed once and captured by reference in the lambdas below.
    const std::vector<QStringView> all = guns();
    const std::vector<QStringView> automatic = automaticGuns();
    // Every item id, not just the guns, for comparisons across everything on sale: the highest
    // price and the fastest running speed, where value_or(0) lets items without a speed take part.
    std::vector<QStringView> allItems;
    for (const Item &i : kItems)
        allItems.push_back(i.id);
    // True when no gun is strictly slower, so ties are allowed: the AWP, G3SG1 and SG550 can all
    // count as slowest at once.
    const auto slowest = [&](QStringView id) {
        return std::none_of(
            all.begin(), all.end(), [&](QStringView other) { return speed(other) < speed(id); });
    };
    // True when no gun has a strictly shorter interval, so the TMP and P90 can both be fastest
    // firing.
    const auto fastestFiring = [&](QStringView id) {
        return std::none_of(all.begin(), all.end(),
            [&](QStringView other) { return interval(other) < interval(id); });
    };
    // No gun of the group deviates less in any stance.
    const auto mostAccurate = [](QStringView id, const auto &group) {
        // In each of the four stances, the gun's first-shot deviation must be at most that of
        // every other gun in the group. The row fails only if some gun is strictly more accurate
        // in some stance.
        return std::all_of(kStances.begin(), kStances.end(), [&](Stance stance) {
            return beatsAll(
                id, group, [&](QStringView g) { return deviation(g, stance); },
                std::less_equal<>());
        });
    };
    // Sprayed standing and crouched, and by its kick at the 10th and 30th
    // round, the gun's bullets scatter wider than the other's.
    const auto scattersWider = [](QStringView id, QStringView other) {
        // All four comparisons must go the same way. A gun that sprays wider standing but kicks
        // less at the 30th round does not count as scattering wider.
        return spray(id, Stance::Standing) > spray(other, Stance::Standing)
            && spray(id, Stance::Crouched) > spray(other, Stance::Crouched)
            && kick(id).shot10 > kick(other).shot10 && kick(id).shot30 > kick(other).shot30;
    };
    // One Glock burst at point blank, rounds 2 and 3 at their own damage; the
    // round that finds the head is `head` (0 for none), the others the body.
    const auto burst = [&](int head, HitGroup body) {
        // Adds up the damage of each round of one Glock burst into `health`. kills() then judges
        // that total, or twice it for two bursts.
        int health = 0;
        // The number of rounds comes from the burst data rather than a fixed 3.
        for (int round = 1; round <= glock.rounds; ++round) {
            // The first round takes hit()'s own damage (nullopt). Rounds after it take the burst's
            // laterDamage, so `head` decides which of those damages lands on the head.
            const std::optional<int> bullet = round == 1 ? std::nullopt : glock.laterDamage;
            // Distance 0 and no armour, matching the "point blank, no vest" wording of the row.
            health += hit(u"glock", round == head ? HitGroup::Head : body, Armour::None, 0, bullet);
        }
        return health;
    };
    const auto headshotsThroughHelmet = [&](double distance) {
        // Counts the assault rifles whose head hit through vest and helmet kills at the given
        // distance. The Deagle and AK-47 rows need this count to be exactly one, and that one to
        // be the AK-47.
        return int(std::count_if(kAssaultRifles.begin(), kAssaultRifles.end(), [&](QStringView id) {
            return kills(hit(id, HitGroup::Head, Armour::VestAndHelmet, distance));
        }));
    };
    // The FAMAS's kick row and both of its spreads. The alt spread is the burst mode and the
    // normal one is automatic fire, as the rows that compare them read them.
    const Kick &famasKick = kick(u"famas");
    const Spread &famasBurst = spreadOf(u"famas", true);
    const Spread &famasAuto = spreadOf(u"famas", false);

    // Each row's words must appear verbatim in that item's description once no-break spaces have
    // become spaces. The boolean encodes the sentence's own qualifiers. For example, the USP
    // silencer row compares standing deviation only, and it accepts an improvement of at most 15%,
    // so 0.84 of the unsilenced value would fail it as more than "a little".
    return {
        { "usp", "Стандартный пистолет спецназа", Kind::Claim, kCounterTerroristPistol == u"usp" },
        { "usp", "один из самых точных в игре", Kind::Claim, mostAccurate(u"usp", kPistols) },
        { "usp", "выстрел станет тише и без вспышки", Kind::Claim,
            kSilencerQuieter && kUspSilencerHidesFlash },
        // Standing still only: on the move the silencer costs a little.
        { "usp", "а стоя на месте вы будете бить чуть точнее", Kind::Claim,
            deviation(u"usp", Stance::Standing, true) < deviation(u"usp", Stance::Standing)
                && deviation(u"usp", Stance::Standing, true)
                    >= 0.85 * deviation(u"usp", Stance::Standing) },
        { "usp", "но урон упадёт", Kind::Claim, facts(u"usp").silencer->damage < damage(u"usp") },
        { "usp", "враг не сразу поймёт, откуда по нему стреляют", Kind::Advice,
            kSilencerQuieter && kUspSilencerHidesFlash },

        { "glock", "Стандартный пистолет террористов", Kind::Claim, kTerroristPistol == u"glock" },
        { "glock", "очередями по три патрона", Kind::Claim, glock.rounds == 3 },
        { "glock", "Урон с расстоянием у него быстро падает", Kind::Claim,
            beatsAll(
                u"glock", kPistols, [](QStringView id) { return *facts(id).rangeModifier; },
                std::less_equal<>()) },
        // At the middle distance it takes twice the hits it takes up close.
        { "glock", "так что толк от него есть только вблизи", Kind::Opinion,
            hitsToKill(u"glock", Armour::None, kMiddle)
                >= 2 * hitsToKill(u"glock", Armour::None, 0) },
        { "glock",
            "В упор противника без бронежилета уложат две очереди в корпус или одна, если хоть "
            "одна пуля попадёт в голову",
            Kind::Claim,
            kills(2 * burst(0, HitGroup::Chest)) && !kills(burst(0, HitGroup::Stomach))
                && kills(burst(1, HitGroup::Chest)) && kills(burst(2, HitGroup::Chest))
                && kills(burst(3, HitGroup::Chest)) },
        { "glock", "В магазине 20 патронов", Kind::Claim, item(u"glock").magazine == 20 },
        { "glock", "это шесть очередей и ещё пара одиночных выстрелов", Kind::Claim,
            item(u"glock").magazine == 6 * glock.rounds + 2 },

        { "deagle", "Самый мощный пистолет в игре", Kind::Claim,
            beatsAll(u"deagle", kPistols, damage) },
        { "deagle", "только он пробивает пулей две преграды подряд", Kind::Claim,
            facts(u"deagle").penetration == 2
                && std::all_of(kPistols.begin(), kPistols.end(),
                    [](QStringView id) { return id == u"deagle" || facts(id).penetration == 1; }) },
        { "deagle",
            "Вблизи и на средней дистанции попадание в голову убивает сразу, даже если на "
            "противнике шлем",
            Kind::Claim, kills(hit(u"deagle", HitGroup::Head, Armour::VestAndHelmet, kMiddle)) },
        // Of the assault rifles, only the AK-47 does the same.
        { "deagle", "меткий стрелок с диглом не уступает бойцу с автоматом", Kind::Opinion,
            headshotsThroughHelmet(kMiddle) == 1
                && kills(hit(u"ak47", HitGroup::Head, Armour::VestAndHelmet, kMiddle)) },
        { "deagle", "дигл стоит $650", Kind::Claim, price(u"deagle") == 650 },
        { "deagle", "из стартовых $800 останется всего $150", Kind::Claim,
            kStartMoney == 800 && kStartMoney - price(u"deagle") == 150 },
        { "deagle", "ни на бронежилет, ни даже на гранату этого не хватит", Kind::Claim,
            kStartMoney - price(u"deagle") < std::min(price(u"vest"), grenadePrice) },
        { "deagle", "Патроны, правда, бесплатные: 35 запасных дают сразу", Kind::Claim,
            kAmmunitionCost == 0 && kBoughtGunComesFull && facts(u"deagle").reserve == 35 },
        { "deagle", "В первом раунде подумайте, оправдана ли такая трата", Kind::Advice,
            price(u"deagle") >= 0.8 * kStartMoney },
        { "deagle", "В магазине всего 7 патронов", Kind::Claim,
            item(u"deagle").magazine == 7
                && beatsAll(
                    u"deagle", kPistols, [](QStringView id) { return *item(id).magazine; },
                    std::less<>()) },
        // Fired fast, it scatters the most of the pistols.
        { "deagle", "стреляйте размеренно", Kind::Advice,
            beatsAll(
                u"deagle", kPistols, [](QStringView id) { return spray(id, Stance::Standing); }) },

        { "p228", "недорогой", Kind::Claim,
            beatsAll(u"p228", Group{ u"p228", u"deagle", u"elite", u"fiveseven" }, price,
                std::less<>()) },
        { "p228", "бьёт сильнее стандартных", Kind::Claim,
            std::all_of(kHitGroups.begin(), kHitGroups.end(),
                [](HitGroup g) {
                    // For every hit group, bare and with vest and helmet, the P228 must do
                    // strictly more per hit than both team-default pistols. A single tie anywhere
                    // fails the row.
                    return each({ Armour::None, Armour::VestAndHelmet }, [&](Armour a) {
                        return hit(u"p228", g, a) > hit(u"usp", g, a)
                            && hit(u"p228", g, a) > hit(u"glock", g, a);
                    });
                }) },
        { "p228", "хотя патронов в магазине 13 против 20 у Glock", Kind::Claim,
            item(u"p228").magazine == 13 && item(u"glock").magazine == 20 },
        { "p228", "Пока денег мало, его стоит взять вместо стандартного", Kind::Advice,
            price(u"p228") < kStartMoney && damage(u"p228") > damage(u"usp") },

        { "elite", "Сразу два пистолета, по одному в каждой руке", Kind::NotAClaim, true },
        { "elite", "В двух магазинах вместе 30 патронов, так что перезаряжаться приходится нечасто",
            Kind::Claim,
            item(u"elite").magazine == 30
                && beatsAll(
                    u"elite", kPistols, [](QStringView id) { return *item(id).magazine; }) },
        { "elite", "стреляют они чаще любого другого пистолета", Kind::Claim,
            beatsAll(u"elite", kPistols, interval, std::less<>())
                && interval(u"elite") < glock.burstInterval / glock.rounds },
        { "elite", "С места одиночными они бьют так же точно, как USP", Kind::Claim,
            deviation(u"elite", Stance::Standing) == deviation(u"usp", Stance::Standing)
                && deviation(u"elite", Stance::Crouched) == deviation(u"usp", Stance::Crouched) },
        { "elite", "урон с расстоянием теряют быстрее других пистолетов, кроме Glock", Kind::Claim,
            std::all_of(kPistols.begin(), kPistols.end(),
                [](QStringView id) {
                    // `own` is the Elites' range modifier. A smaller modifier loses damage faster,
                    // so the Glock must equal it exactly, and every other pistol must have a
                    // strictly larger one.
                    const double own = *facts(u"elite").rangeModifier;
                    return id == u"elite"
                        || (id == u"glock" ? *facts(id).rangeModifier == own
                                           : *facts(id).rangeModifier > own);
                }) },
        // Up close it puts more damage into a second, vest or not.
        { "elite", "Зато вблизи эта пара поспорит даже с Night Hawk (Desert Eagle)", Kind::Claim,
            each({ Armour::None, Armour::Vest },
                [](Armour a) {
                    // Damage per second with chest hits at hit()'s default distance: chest damage
                    // divided by the firing interval, for the Elites against the Deagle, bare and
                    // with a vest. Equal rates also count as holding their own.
                    return hit(u"elite", HitGroup::Chest, a) / interval(u"elite")
                        >= hit(u"deagle", HitGroup::Chest, a) / interval(u"deagle");
                }) },
        { "elite", "пуля у неё слабее", Kind::Claim, damage(u"elite") < damage(u"deagle") },
        { "elite", "стреляет она почти вдвое чаще", Kind::Claim,
            near(interval(u"deagle") / interval(u"elite"), 1.85, 0.15) },

        { "fiveseven", "Очень хороший пистолет", Kind::Opinion,
            armourShare(u"fiveseven") >= armourShare(u"deagle")
                && item(u"fiveseven").magazine == 20 },
        { "fiveseven", "бронежилет гасит лишь четверть урона его пули", Kind::Claim,
            armourShare(u"fiveseven") == 0.75 },
        { "fiveseven", "в магазине 20 патронов и ещё 100 в запасе", Kind::Claim,
            item(u"fiveseven").magazine == 20 && facts(u"fiveseven").reserve == 100 },

        { "m3",
            "После каждого выстрела приходится передёргивать цевьё, и на это уходит около 0,9 "
            "секунды",
            Kind::Claim,
            near(interval(u"m3"), 0.9, 0.05) && interval(u"m3") > interval(u"xm1014") },
        // The longest wait of any gun but the two bolt-action rifles.
        { "m3", "Новичку с таким дробовиком тяжело", Kind::Opinion,
            std::all_of(all.begin(), all.end(),
                [](QStringView id) {
                    // The Scout and AWP are left out of the comparison. Every other gun needs an
                    // interval strictly shorter than the M3's.
                    return id == u"m3" || id == u"scout" || id == u"awp"
                        || interval(id) < interval(u"m3");
                }) },
        { "m3",
            "один точный выстрел в голову с близкого расстояния убивает даже противника в шлеме",
            Kind::Claim,
            kills(
                facts(u"m3").pellets * hit(u"m3", HitGroup::Head, Armour::VestAndHelmet, kClose)) },

        { "xm1014", "В отличие от Leone 12 Gauge Super (M3), цевьё здесь передёргивать не нужно",
            Kind::Claim,
            item(u"m3").name == u"Leone 12 Gauge Super" && interval(u"xm1014") < interval(u"m3") },
        { "xm1014", "все 7 патронов уходят за полторы секунды", Kind::Claim,
            item(u"xm1014").magazine == 7
                && near((*item(u"xm1014").magazine - 1) * interval(u"xm1014"), 1.5, 0.01) },
        { "xm1014", "Стены дробь не пробивает", Kind::Claim,
            facts(u"xm1014").penetration == 0 && power(u"xm1014") == 0 },
        { "xm1014", "Хорош он и против снайпера", Kind::Opinion,
            kSlowdownLargeFlinch < 1 && throwsAim(HitGroup::Chest, 0, false) },
        { "xm1014",
            "каждое попадание дробью его замедляет, а попадание в голову или корпус без брони ещё "
            "и сбивает ему прицел",
            Kind::Claim,
            kSlowdownLargeFlinch < 1 && kSlowdownOther < 1 && throwsAim(HitGroup::Head, 0, false)
                && throwsAim(HitGroup::Chest, 0, false) && throwsAim(HitGroup::Stomach, 0, false) },
        // Its pellets lose damage with distance faster than any gun's.
        { "xm1014", "Подберитесь поближе", Kind::Advice,
            beatsAll(
                u"xm1014", all, [](QStringView id) { return *facts(id).rangeModifier; },
                std::less_equal<>()) },

        { "mp5navy",
            "отличный выбор, пока на нормальную винтовку не хватает денег: стоит он недорого",
            Kind::Claim, beatsAll(u"mp5navy", rifles(), price, std::less<>()) },
        { "mp5navy", "Пули ложатся кучно", Kind::Claim,
            each({ Stance::Standing, Stance::Crouched },
                [](Stance stance) {
                    // For the given stance, the MP5's settled spray must be strictly the smallest
                    // of the submachine guns. It is checked standing and crouched only.
                    return beatsAll(
                        u"mp5navy", kSubmachineGuns,
                        [&](QStringView id) { return spray(id, stance); }, std::less<>());
                }) },
        // No kick for five rounds, and later the least but the UMP45's.
        { "mp5navy",
            "даже на среднем расстоянии можно присесть и стрелять длинными очередями: отдача почти "
            "не уводит прицел",
            Kind::Claim,
            kick(u"mp5navy").shot5 == 0
                && std::count_if(automatic.begin(), automatic.end(),
                       [](QStringView id) { return kick(id).shot30 < kick(u"mp5navy").shot30; })
                    == 1 },
        { "mp5navy", "В запасе 120 патронов", Kind::Claim, facts(u"mp5navy").reserve == 120 },
        { "mp5navy", "если не поливать без толку стены и ящики", Kind::NotAClaim, true },
        { "mp5navy", "а сами остаётесь лёгким и подвижным", Kind::Claim,
            speed(u"mp5navy") == speed(u"usp") },

        { "tmp", "Самое скорострельное оружие в игре наравне с ES C90 (P90)", Kind::Claim,
            fastestFiring(u"tmp") && interval(u"p90") == interval(u"tmp")
                && std::count_if(all.begin(), all.end(),
                       [](QStringView id) { return interval(id) == interval(u"tmp"); })
                    == 2 },
        { "tmp", "В магазине 30 патронов", Kind::Claim, item(u"tmp").magazine == 30 },
        { "tmp", "Пуля та же, что у MP5", Kind::Claim,
            damage(u"tmp") == damage(u"mp5navy") && facts(u"tmp").ammo == facts(u"mp5navy").ammo
                && armourShare(u"tmp") == armourShare(u"mp5navy")
                && facts(u"tmp").rangeModifier == facts(u"mp5navy").rangeModifier },
        { "tmp", "а стреляет он чаще, так что вблизи убивает быстрее", Kind::Claim,
            interval(u"tmp") < interval(u"mp5navy")
                && each({ Armour::None, Armour::Vest },
                    [](Armour a) {
                        // Close-range time to kill with chest hits, bare and with a vest. Fewer
                        // hits or a shorter interval both help, and a tie in either armour case
                        // fails the row.
                        return timeToKill(u"tmp", a, kClose) < timeToKill(u"mp5navy", a, kClose);
                    }) },
        { "tmp", "Но в длинной очереди пули разлетаются шире, чем у MP5", Kind::Claim,
            scattersWider(u"tmp", u"mp5navy") },
        { "tmp", "Глушитель стоит всегда: выстрелы тише, вспышки нет", Kind::Claim,
            kTmpAlwaysSilenced && kSilencerQuieter },

        { "p90", "магазином на 50 патронов — больше только у пулемёта", Kind::Claim,
            item(u"p90").magazine == 50
                && std::count_if(all.begin(), all.end(),
                       [](QStringView id) { return *item(id).magazine > 50; })
                    == 1
                && item(u"m249").magazine > 50 },
        { "p90", "бронежилет гасит лишь четверть урона его пуль", Kind::Claim,
            armourShare(u"p90") == 0.75 },
        { "p90", "Стреляет он чаще всех, наравне с TMP", Kind::Claim,
            fastestFiring(u"p90") && interval(u"tmp") == interval(u"p90") },
        { "p90", "но очередь разлетается шире, чем у MP5", Kind::Claim,
            scattersWider(u"p90", u"mp5navy") },
        { "p90", "там такой магазин — большое преимущество", Kind::Opinion,
            beatsAll(u"p90", kSubmachineGuns, [](QStringView id) { return *item(id).magazine; }) },

        { "mac10", "Пуля у MAC-10 сильнее, чем у MP5", Kind::Claim,
            damage(u"mac10") > damage(u"mp5navy")
                && hit(u"mac10", HitGroup::Chest, Armour::Vest)
                    >= hit(u"mp5navy", HitGroup::Chest, Armour::Vest) },
        { "mac10", "но очередь разлетается шире", Kind::Claim,
            scattersWider(u"mac10", u"mp5navy") },
        // The kick is small for the first rounds and grows from the fourth.
        { "mac10", "стреляйте по 2–4 патрона", Kind::Advice,
            kick(u"mac10").shot3 < kick(u"mac10").shot5 / 3 },
        // Up close five rounds kill, and they leave before the kick reaches 2°.
        { "mac10", "Вблизи можно и зажать спуск", Kind::Advice,
            hitsToKill(u"mac10", Armour::None, kClose) <= 5 && kick(u"mac10").shot5 < 2 },

        { "ump45", "По точности UMP45 близок к KM Sub-Machine Gun (MP5)", Kind::Claim,
            std::all_of(kStances.begin(), kStances.end(),
                [](Stance s) {
                    // Every stance's first-shot deviation must be within 15% of the MP5's. The
                    // same holds for the standing spray and the kicks at the 10th and 30th rounds.
                    // The gap is 15% of the MP5's value: 0.0345 against 0.030 just passes, and
                    // 0.0346 would not.
                    return within(deviation(u"ump45", s), deviation(u"mp5navy", s), 0.15);
                })
                && within(
                    spray(u"ump45", Stance::Standing), spray(u"mp5navy", Stance::Standing), 0.15)
                && within(kick(u"ump45").shot10, kick(u"mp5navy").shot10, 0.15)
                && within(kick(u"ump45").shot30, kick(u"mp5navy").shot30, 0.15) },
        { "ump45", "в магазине у него всего 25 патронов", Kind::Claim,
            item(u"ump45").magazine == 25
                && beatsAll(
                    u"ump45", kSubmachineGuns, [](QStringView id) { return *item(id).magazine; },
                    std::less<>()) },
        { "ump45", "и пользы от него немного", Kind::Opinion,
            price(u"mp5navy") < price(u"ump45") && interval(u"mp5navy") < interval(u"ump45") },
        { "ump45", "он дешевле и стреляет чаще", Kind::Claim,
            price(u"mp5navy") < price(u"ump45") && interval(u"mp5navy") < interval(u"ump45") },
        { "ump45", "30 патронов против 25", Kind::Claim,
            item(u"mp5navy").magazine == 30 && item(u"ump45").magazine == 25 },
        { "ump45", "хоть пуля и слабее", Kind::Claim, damage(u"mp5navy") < damage(u"ump45") },

        { "galil", "Самая дешёвая винтовка в игре", Kind::Claim,
            beatsAll(u"galil", rifles(), price, std::less<>()) },
        { "galil", "патрон у неё тот же, что у M4A1", Kind::Claim,
            facts(u"galil").ammo == facts(u"m4a1").ammo },
        { "galil", "магазин даже больше — на 35 патронов", Kind::Claim,
            item(u"galil").magazine == 35 && item(u"galil").magazine > item(u"m4a1").magazine },
        { "galil", "Стреляет она так же часто", Kind::Claim,
            interval(u"galil") == interval(u"m4a1") },
        { "galil", "но менее точно, чем другие штурмовые винтовки", Kind::Claim,
            std::all_of(kStances.begin(), kStances.end(),
                [](Stance s) {
                    // With the default std::greater, the Galil's deviation must be strictly the
                    // largest of the assault rifles in each stance, and its standing spray must be
                    // the largest too.
                    return beatsAll(
                        u"galil", kAssaultRifles, [&](QStringView id) { return deviation(id, s); });
                })
                && beatsAll(u"galil", kAssaultRifles,
                    [](QStringView id) { return spray(id, Stance::Standing); }) },
        { "galil", "и прицельно стрелять вдаль из неё трудно", Kind::Opinion,
            !facts(u"galil").scope
                && beatsAll(u"galil", kAssaultRifles,
                    [](QStringView id) { return deviation(id, Stance::Standing); }) },
        { "galil", "пока на CV-47 (АК-47) ещё не хватает денег", Kind::Claim,
            price(u"galil") < price(u"ak47") },

        { "ak47", "Лучший выбор для штурма", Kind::Opinion,
            beatsAll(u"ak47", kAssaultRifles, damage) && headshotsThroughHelmet(kMiddle) == 1 },
        { "ak47", "пуля сильнее, чем у других штурмовых винтовок", Kind::Claim,
            beatsAll(u"ak47", kAssaultRifles, damage)
                && beatsAll(u"ak47", kAssaultRifles,
                    [](QStringView id) { return hit(id, HitGroup::Chest, Armour::Vest); }) },
        { "ak47", "и до средней дистанции попадание в голову убивает даже в шлеме", Kind::Claim,
            kills(hit(u"ak47", HitGroup::Head, Armour::VestAndHelmet, kMiddle)) },
        { "ak47", "Стены пробивает, теряя урон: на досках почти половину, на бетоне — три четверти",
            Kind::Claim,
            facts(u"ak47").penetration >= 1 && power(u"ak47") > 0 && 1 - kWoodDamageKept >= 0.35
                && 1 - kWoodDamageKept < 0.5 && 1 - kConcreteDamageKept == 0.75 },
        { "ak47", "Бегать с ним медленнее, чем с M4A1", Kind::Claim,
            speed(u"ak47") < speed(u"m4a1") },
        { "ak47", "На бегу пули летят куда попало", Kind::Claim,
            deviation(u"ak47", Stance::Running) >= 5 * deviation(u"ak47", Stance::Standing) },
        // The first two rounds leave before any kick; by the tenth it is the
        // largest of all the automatic guns.
        { "ak47",
            "На средней дистанции присядьте и стреляйте по два патрона — так пули не уйдут вверх "
            "и в сторону",
            Kind::Advice,
            kick(u"ak47").shot2 == 0
                && beatsAll(u"ak47", automatic, [](QStringView id) { return kick(id).shot10; })
                && deviation(u"ak47", Stance::Crouched) < deviation(u"ak47", Stance::Standing) },

        { "famas", "под тот же патрон, что у IDF Defender (Galil) и M4A1", Kind::Claim,
            facts(u"famas").ammo == facts(u"galil").ammo
                && facts(u"famas").ammo == facts(u"m4a1").ammo },
        { "famas", "в обычном режиме стреляет так же часто: около 670 выстрелов в минуту",
            Kind::Claim,
            interval(u"famas") == interval(u"galil") && interval(u"famas") == interval(u"m4a1")
                && near(60 / interval(u"famas"), 670, 5) },
        { "famas", "режим очередей по три патрона", Kind::Claim, famas.rounds == 3 },
        { "famas", "пули очереди вылетают ещё чаще, но дать очередь можно лишь раз в полсекунды",
            Kind::Claim,
            famas.roundInterval < interval(u"famas") && near(famas.burstInterval, 0.5, 0.06) },
        { "famas",
            "В очереди разброс растёт вдвое медленнее, а вторая и третья пули не "
            "подбрасывают ствол",
            Kind::Claim,
            near(famasBurst.fire, famasAuto.fire / 2, 1e-9) && kFamasBurstKicksFirstRoundOnly },
        { "famas", "Только на ходу очередь точнее не станет", Kind::Claim,
            famasBurst.move == famasAuto.move && famasBurst.stand == famasAuto.stand
                && famasBurst.crouch == famasAuto.crouch },
        { "famas", "Освойте ритм очередей", Kind::Advice,
            famasBurst.fire < famasAuto.fire
                && famas.burstInterval > famas.rounds * famas.roundInterval
                && famasKick.shot2 == 0 },

        { "sg552", "Самая точная штурмовая винтовка", Kind::Claim,
            std::all_of(kStances.begin(), kStances.end(),
                [](Stance s) {
                    // Strictly smallest first-shot deviation of the assault rifles in every
                    // stance. A tie with any other rifle fails the row.
                    return beatsAll(
                        u"sg552", kAssaultRifles, [&](QStringView id) { return deviation(id, s); },
                        std::less<>());
                }) },
        { "sg552", "да ещё с оптическим прицелом", Kind::Claim,
            facts(u"sg552").scope->zoomLevels >= 1 },
        { "sg552", "Она хорошо показывает себя на небольших открытых участках карты", Kind::Opinion,
            facts(u"sg552").scope->zoomLevels == 1 },
        { "sg552", "Через прицел очередь ложится вдвое кучнее", Kind::Claim,
            each({ Stance::Standing, Stance::Crouched },
                [](Stance s) {
                    // The scoped spray as a share of the unscoped one. "Twice as tight" is
                    // accepted from 0.4 to 0.55 in both stances, so an exact halving (0.5) passes,
                    // and a drop to 0.6 does not.
                    const double share = spray(u"sg552", s, true) / spray(u"sg552", s);
                    return share >= 0.4 && share <= 0.55;
                }) },
        { "sg552", "на средней дистанции можно стрелять с прицелом, не отпуская спуск",
            Kind::Advice,
            spray(u"sg552", Stance::Standing, true) < spray(u"sg552", Stance::Standing) },

        { "m4a1", "Надёжная винтовка с хорошей убойной силой", Kind::Opinion,
            std::all_of(kAssaultRifles.begin(), kAssaultRifles.end(),
                [](QStringView id) { return id == u"ak47" || damage(id) <= damage(u"m4a1"); }) },
        { "m4a1", "выстрелы станут тише", Kind::Claim, kSilencerQuieter },
        // Standing or crouched, first shot and spray; on the move it costs a
        // little.
        { "m4a1", "а с места — чуть точнее", Kind::Claim,
            each({ Stance::Standing, Stance::Crouched },
                [](Stance s) {
                    // The silenced first-shot deviation as a share of the unsilenced one; below 1
                    // is a gain.
                    const double first = deviation(u"m4a1", s, true) / deviation(u"m4a1", s);
                    // The same ratio for the settled spray, which also brings in the alt mode's
                    // fire penalty.
                    const double sprayed = spray(u"m4a1", s, true) / spray(u"m4a1", s);
                    // Both ratios must lie in [0.85, 1): a real gain, but under 15%. The row fails
                    // if the silencer leaves either figure unchanged or improves it by more than
                    // 15%.
                    return first < 1 && first >= 0.85 && sprayed < 1 && sprayed >= 0.85;
                }) },
        { "m4a1", "Урон вблизи не изменится", Kind::Claim,
            facts(u"m4a1").silencer->damage == damage(u"m4a1") },
        { "m4a1", "лишь вдали станет чуть меньше", Kind::Claim,
            std::pow(*facts(u"m4a1").silencer->rangeModifier, kFar / 500)
                    < std::pow(*facts(u"m4a1").rangeModifier, kFar / 500)
                && std::pow(*facts(u"m4a1").silencer->rangeModifier / *facts(u"m4a1").rangeModifier,
                       kFar / 500)
                    >= 0.85 },
        { "m4a1", "Выигрыш в точности и потеря урона невелики", Kind::Claim,
            deviation(u"m4a1", Stance::Standing, true) >= 0.9 * deviation(u"m4a1", Stance::Standing)
                && std::pow(*facts(u"m4a1").silencer->rangeModifier / *facts(u"m4a1").rangeModifier,
                       kMiddle / 500)
                    >= 0.95 },
        { "m4a1", "так что главное в глушителе — тишина", Kind::Opinion, kSilencerQuieter },

        { "aug", "Отличная винтовка", Kind::Opinion,
            facts(u"aug").scope && damage(u"aug") >= damage(u"famas") },
        { "aug", "прицел с приближением, как у Krieg 552", Kind::Claim,
            facts(u"aug").scope->zoomLevels == facts(u"sg552").scope->zoomLevels },
        { "aug", "и с места почти та же точность", Kind::Claim,
            each({ Stance::Standing, Stance::Crouched },
                [](Stance s) {
                    // A 3% tolerance relative to the SG552, with and without the scope, standing
                    // and crouched. All four pairs must pass.
                    return within(deviation(u"aug", s), deviation(u"sg552", s), 0.03)
                        && within(deviation(u"aug", s, true), deviation(u"sg552", s, true), 0.03);
                }) },
        { "aug", "а пуля лишь немного слабее, чем у M4A1", Kind::Claim,
            damage(u"aug") < damage(u"m4a1") && damage(u"aug") >= 0.95 * damage(u"m4a1")
                && armourShare(u"aug") == armourShare(u"m4a1") },
        { "aug", "Она выручит и в ближнем бою, и на дальней дистанции", Kind::Opinion,
            facts(u"aug").scope && deviation(u"aug", Stance::Standing, true) < 0.005 },
        { "aug",
            "пока он передёргивает затвор, вы через оптику держите тот же проход и снимаете всех, "
            "кто высунется",
            Kind::Advice, interval(u"scout") >= 1 && interval(u"awp") >= 1 },

        { "scout", "Самая лёгкая снайперская винтовка", Kind::Claim,
            beatsAll(u"scout", kSniperRifles, speed) },
        { "scout", "Одно попадание в тело не убивает, убивает только выстрел в голову", Kind::Claim,
            std::none_of(kHitGroups.begin(), kHitGroups.end(),
                [](HitGroup g) {
                    // No body group other than the head kills an unarmoured player at hit()'s
                    // default distance. The second part requires a head hit to kill even through
                    // vest and helmet at kFar.
                    return g != HitGroup::Head && kills(hit(u"scout", g, Armour::None));
                })
                && kills(hit(u"scout", HitGroup::Head, Armour::VestAndHelmet, kFar)) },
        { "scout", "Затвор передёргивается чуть быстрее, чем у AWP", Kind::Claim,
            interval(u"scout") < interval(u"awp") && interval(u"scout") >= 0.8 * interval(u"awp") },
        { "scout", "бегать с ней можно быстрее, чем с любым другим оружием", Kind::Claim,
            beatsAll(
                u"scout", allItems, [](QStringView id) { return facts(id).speed.value_or(0); }) },

        { "awp", "Самая тяжёлая снайперская винтовка наравне с D3/AU1 и Krieg 550 Commando",
            Kind::Claim,
            slowest(u"awp") && speed(u"g3sg1") == speed(u"awp") && speed(u"sg550") == speed(u"awp")
                && std::count_if(all.begin(), all.end(),
                       [](QStringView id) { return speed(id) == speed(u"awp"); })
                    == 3 },
        { "awp", "Убивает с одного выстрела, куда бы вы ни попали, кроме ног", Kind::Claim,
            std::all_of(kHitGroups.begin(), kHitGroups.end(),
                [](HitGroup g) {
                    // Every group except the leg kills through vest and helmet at kFar. The second
                    // part requires a leg hit to fail to kill even without armour at the default
                    // distance, so "except the legs" is checked in both directions.
                    return g == HitGroup::Leg || kills(hit(u"awp", g, Armour::VestAndHelmet, kFar));
                })
                && !kills(hit(u"awp", HitGroup::Leg, Armour::None)) },
        { "awp", "Но затвор передёргивается долго", Kind::Claim, beatsAll(u"awp", all, interval) },
        { "awp", "с ней вы заметно медленнее остальных", Kind::Claim,
            std::all_of(all.begin(), all.end(),
                [](QStringView id) {
                    // "Noticeably slower": every gun must either share the AWP's speed or be at
                    // least 5 faster. A gun only 3 units faster would break the row.
                    return speed(id) == speed(u"awp") || speed(id) >= speed(u"awp") + 5;
                }) },
        { "awp", "Промахнётесь — и противник успеет подойти вплотную", Kind::Opinion,
            beatsAll(u"awp", all, interval) },
        // Without the scope it is the least accurate gun there is.
        { "awp", "Берите к ней Night Hawk (Desert Eagle) для ближнего боя", Kind::Advice,
            beatsAll(u"awp", all, [](QStringView id) { return deviation(id, Stance::Standing); }) },

        { "g3sg1", "Самозарядная винтовка", Kind::Claim,
            interval(u"g3sg1") < interval(u"scout") && interval(u"g3sg1") < interval(u"awp") },
        { "g3sg1", "в магазине 20 патронов", Kind::Claim, item(u"g3sg1").magazine == 20 },
        { "g3sg1", "бьёт она сильно", Kind::Claim,
            std::count_if(all.begin(), all.end(),
                [](QStringView id) { return damage(id) > damage(u"g3sg1"); })
                == 1 },
        { "g3sg1", "а с прицелом первая пуля летит почти так же точно, как у AWP", Kind::Claim,
            each({ Stance::Standing, Stance::Crouched },
                [](Stance s) {
                    // The G3SG1's scoped first shot must be no more accurate than the AWP's, and
                    // within 10% of it, both standing and crouched.
                    return deviation(u"g3sg1", s, true) >= deviation(u"awp", s, true)
                        && within(deviation(u"g3sg1", s, true), deviation(u"awp", s, true), 0.1);
                }) },
        { "g3sg1", "Но при частой стрельбе разброс и отдача быстро растут", Kind::Claim,
            spray(u"g3sg1", Stance::Standing, true)
                    >= 3 * deviation(u"g3sg1", Stance::Standing, true)
                && kG3sg1KickPerShot > 0 },
        { "g3sg1", "огромный вес", Kind::Claim, slowest(u"g3sg1") },
        { "g3sg1", "цена $5000 сводят всё на нет", Kind::Opinion,
            price(u"g3sg1") == 5000
                && std::count_if(allItems.begin(), allItems.end(),
                       [](QStringView id) { return price(id) > price(u"g3sg1"); })
                    == 1 },

        { "sg550",
            "Это аналог D3/AU1 (G3SG1): магазин на 30 патронов и цена на $800 ниже, но урон меньше "
            "(70 против 80) и преград пуля пробивает меньше",
            Kind::Claim,
            interval(u"sg550") == interval(u"g3sg1") && speed(u"sg550") == speed(u"g3sg1")
                && facts(u"sg550").scope->zoomLevels == facts(u"g3sg1").scope->zoomLevels
                && item(u"sg550").magazine == 30 && price(u"g3sg1") - price(u"sg550") == 800
                && damage(u"sg550") == 70 && damage(u"g3sg1") == 80
                && facts(u"sg550").penetration < facts(u"g3sg1").penetration
                && power(u"sg550") < power(u"g3sg1") },
        { "sg550", "В крайнем случае годится и для средней дистанции", Kind::Opinion,
            interval(u"sg550") < interval(u"scout") },

        { "m249", "100 патронов в ленте и ещё 200 в запасе", Kind::Claim,
            item(u"m249").magazine == 100 && facts(u"m249").reserve == 200 },
        { "m249", "на деле пользы от такого запаса немного", Kind::Opinion,
            facts(u"m249").reserve > *item(u"m249").magazine },
        // A bullet goes on through the player it hits.
        { "m249", "Пригодится он разве что против толпы противников на очень близком расстоянии",
            Kind::Advice, facts(u"m249").penetration >= 1 },
        { "m249", "самый дорогой в игре", Kind::Claim, beatsAll(u"m249", allItems, price) },
        { "m249", "отдача с первых выстрелов сильнее, чем у любого другого автомата", Kind::Claim,
            beatsAll(u"m249", automatic, [](QStringView id) { return kick(id).shot3; })
                && beatsAll(u"m249", automatic, [](QStringView id) { return kick(id).shot5; }) },
        { "m249", "а пуля почти как у CV-47 (АК-47)", Kind::Claim,
            std::abs(damage(u"m249") - damage(u"ak47")) <= 1
                && std::abs(hit(u"m249", HitGroup::Chest, Armour::Vest)
                       - hit(u"ak47", HitGroup::Chest, Armour::Vest))
                    <= 1 },
        { "m249", "только когда у вас $16 000", Kind::Claim, kMoneyCap == 16000 },

        { "flashbang", "купить до двух штук", Kind::Claim, facts(u"flashbang").carryLimit == 2 },
        { "flashbang", "ослеплённый противник просто не видит", Kind::Claim,
            kFlashPointBlankWhiteSeconds >= 3 },
        { "flashbang",
            "Вблизи вспышка слепит секунд на семь (четыре из них — добела) всех, кто смотрит на "
            "неё, и вас тоже",
            Kind::Claim,
            near(kFlashPointBlankSeconds, 7, 0.5) && near(kFlashPointBlankWhiteSeconds, 4, 0.5)
                && kFlashBlindsThrower },
        { "flashbang", "Бросив гранату, отвернитесь", Kind::Advice, kFlashTurnedAwayAlpha < 255 },

        { "hegrenade", "купить только одну", Kind::Claim, facts(u"hegrenade").carryLimit == 1 },
        { "hegrenade", "Взрывается она через полторы секунды после броска, бывает, ещё в воздухе",
            Kind::Claim, kHeFuseSeconds == 1.5 && kHeFuseRunsFromTheThrow },
        // A third of the damage half way out, next to nothing at the edge.
        { "hegrenade",
            "Ранит тех, кто рядом и виден с места взрыва: урон быстро падает с расстоянием, а "
            "сплошная стена его останавливает",
            Kind::Claim,
            blastShare(kBlastRadius / 2.0) <= 1 / 3.0 + 0.01 && blastShare(kBlastRadius) < 0.02
                && kWallsStopBlast },
        { "hegrenade", "самая ценная из гранат: только она наносит урон", Kind::Claim,
            kBlastDamage > 0 && !facts(u"flashbang").damage && !facts(u"smokegrenade").damage },

        { "smokegrenade", "купить только одну", Kind::Claim,
            facts(u"smokegrenade").carryLimit == 1 },
        { "smokegrenade", "Облако держится 15 секунд и тает к двадцатой", Kind::Claim,
            kSmokeFullSeconds == 15 && kSmokeGoneSeconds == 20 },
        { "smokegrenade",
            "за ним снайпер вас не увидит, а вы успеете перебежать открытое место, заложить бомбу "
            "или разминировать её",
            Kind::Claim,
            kPlantSeconds <= kSmokeFullSeconds && kDefuseSeconds <= kSmokeFullSeconds },

        { "vest", "Бронежилет защищает корпус и руки, но не голову", Kind::Claim,
            armoured(HitGroup::Chest, false) && armoured(HitGroup::Stomach, false)
                && armoured(HitGroup::Arm, false) && !armoured(HitGroup::Head, false) },
        { "vest", "а меткий стрелок целится именно в неё", Kind::Advice,
            std::all_of(kHitGroups.begin(), kHitGroups.end(),
                [](HitGroup g) { return multiplier(g) <= multiplier(HitGroup::Head); }) },
        { "vest", "Пробитый жилет можно купить снова, и броня опять станет полной", Kind::Claim,
            kDamagedVestSoldAgain && kFullArmour == 100 },

        { "vesthelm", "теперь от пуль защищена ещё и голова", Kind::Claim,
            armoured(HitGroup::Head, true) },
        // Most guns kill with a head hit without a helmet but not through one.
        { "vesthelm", "он не раз спасёт вам жизнь", Kind::Opinion,
            2
                    * std::count_if(all.begin(), all.end(),
                        [](QStringView id) {
                            // A gun counts when a head hit kills through a vest alone but not
                            // through vest and helmet. The row holds when such guns are more than
                            // half of all guns; the comparison 2·count > size stays in integers,
                            // so 20 of 40 would not be enough.
                            return kills(hit(id, HitGroup::Head, Armour::Vest))
                                && !kills(hit(id, HitGroup::Head, Armour::VestAndHelmet));
                        })
                > std::ssize(all) },
        { "vesthelm", "Против меткого противника", Kind::Opinion,
            std::all_of(kHitGroups.begin(), kHitGroups.end(),
                [](HitGroup g) { return multiplier(g) <= multiplier(HitGroup::Head); }) },

        { "nvgs", "(по умолчанию N)", Kind::Claim, kNightVisionKey == u"N" },
        { "nvgs", "$1250 — дороже любого пистолета", Kind::Claim,
            price(u"nvgs") == 1250 && price(u"nvgs") > maxPistolPrice },

        { "defuser", "на разминирование уходит 10 секунд", Kind::Claim, kDefuseSeconds == 10 },
        { "defuser", "вдвое меньше, всего 5 секунд", Kind::Claim,
            kDefuseWithKitSeconds == 5 && kDefuseWithKitSeconds * 2 == kDefuseSeconds },
    };
}

// The program's own texts beside the descriptions that speak of the game:
// the source file that holds the words, the words, and the figure that
// decides them.
struct ProgramClaim
{
    // Path relative to the parent of the assets directory, as programTextHolds opens it.
    const char *file;
    const char *words;
    // Evaluated when programClaims() builds the list, just as Claim::holds is.
    bool holds;
};

// Rows whose words must appear in program source files rather than in the descriptions. Each is
// checked by programTextHolds against the joined string literals of its file.
std::vector<ProgramClaim> programClaims()
{
    return {
        { "ui/layout.h",
            "Патроны в игре бесплатны: купленное оружие сразу выдаётся с полным магазином и "
            "полным запасом",
            kAmmunitionCost == 0 && kBoughtGunComesFull },
        // The total's tooltip: what the game may charge less than the list.
        { "ui/prices.cpp",
            "Игра может взять меньше: оружие, которое у вас уже есть, и целый бронежилет она "
            "второй раз не продаёт, шлем поверх целого бронежилета стоит $350, а предмет другой "
            "команды не покупается и ничего не стоит",
            kOwnedWeaponNotCharged && kFullVestNotSold && kHelmetOverFullVestPrice == 350
                && kOtherTeamRefusedFree },
    };
}

QString description(QStringView id)
{
    // One file per item id under the build-time assets directory. The id is spliced in by arg().
    QFile file(QStringLiteral(QUORVANE_ASSETS_DIR "/descriptions/%1.txt").arg(id));
    // A missing or unreadable description calls qFatal, which ends the whole run.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    // Replacing no-break spaces lets rows be written with plain spaces. The trim drops surrounding
    // whitespace, so a trailing newline cannot affect matching.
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
                   R"(стен\w*|лестниц\w*|запас\w*|надолго|секунд\w*|)"
                   // Handling, and the qualifiers that make a claim true.
                   R"((?:не)?точн\w*|кучн\w*|разброс\w*|разлета\w*|отдач\w*|пробива\w*|)"
                   R"(убива\w*|замедля\w*|тяжело|быстро|долго|любо(?:й|го|му|м)|каждо\w*|)"
                   R"(всего|всех|почти|вблизи|вдали|издалека|дистанци\w*|метк\w*|польз\w*)(?!\w))"),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);

} // namespace

// Data-driven tests. Each slot has a _data slot that supplies its rows, and QTest runs the slot
// once per row.
class TestFacts : public QObject
{
    Q_OBJECT

private slots:
    // One row per entry of claims(), across all items.
    void claimHolds_data();
    void claimHolds();
    // One row per item in kItems, named by its id.
    void everyClaimIsARow_data();
    void everyClaimIsARow();
    // Reuses the item-per-row data of everyClaimIsARow.
    void onlyForItsTeam_data();
    void onlyForItsTeam();
    // One row per entry of programClaims().
    void programTextHolds_data();
    void programTextHolds();
    // Sequences of purchase picks with the list-price total they must come to.
    void totalAtListPrices_data();
    void totalAtListPrices();
};

void TestFacts::claimHolds_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("holds");
    // Indexed by int(Kind), so the order here must follow the enum's declaration. A new Kind needs
    // a name added here as well.
    static const char *const kinds[] = { "claim", "opinion", "advice", "not a claim" };
    for (const Claim &claim : claims()) {
        // The row name carries item, kind and words, so a failure points at the exact sentence.
        QTest::addRow("%s, %s: %s", claim.item, kinds[int(claim.kind)], claim.words)
            << QString::fromLatin1(claim.item) << QString::fromUtf8(claim.words) << claim.holds;
    }
}

// The text still says it, and the figures agree: with a claim, what it
// says; with an opinion or advice, the figure it rests on.
void TestFacts::claimHolds()
{
    QFETCH(QString, item);
    QFETCH(QString, words);
    QFETCH(bool, holds);
    // The check is an exact, case-sensitive substring test on the cleaned description. It runs
    // first, so a reworded text is reported as such even when the figures still hold.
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
    // Coverage is computed on the unmasked text, since the claim words include item names.
    const QString text = description(item);
    // The guide's names of the items carry numbers of their own.
    QString masked = text;
    // Each item name is replaced by as many '#' as it has characters, so positions in `masked`
    // line up with those in `text`. The coverage flags built from `text` can then be applied to
    // marker matches found in `masked`, and the digits in a name such as «Leone 12 Gauge Super»
    // raise nothing.
    for (const Item &i : kItems)
        masked.replace(i.name.toString(), QString(i.name.size(), u'#'));

    // One flag per character of the description, set where some row's words occur.
    std::vector<bool> covered(text.size(), false);
    for (const Claim &claim : claims()) {
        // Only this item's rows count toward its coverage.
        if (item != QLatin1String(claim.item))
            continue;
        const QString words = QString::fromUtf8(claim.words);
        // Marks every occurrence, overlapping ones included, since each search resumes one
        // character past the previous start. A row whose words no longer appear covers nothing
        // here; claimHolds reports that case.
        for (qsizetype at = text.indexOf(words); at >= 0; at = text.indexOf(words, at + 1))
            std::fill(covered.begin() + at, covered.begin() + at + words.size(), true);
    }
    QStringList unchecked;
    // kMarker finds numbers (with an optional $ and a comma decimal, but not glued to letters,
    // hyphens, dots or slashes, so «CV-47» does not count), number words, superlatives,
    // comparatives and qualifiers, each as a whole word. Every match must lie wholly inside
    // covered characters.
    for (auto it = kMarker.globalMatch(masked); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A match only partly inside a row, such as a number at the edge of a row's words, counts
        // as unchecked. For example, «$650» at positions 40–43 passes only if some row covers all
        // four characters.
        if (!std::all_of(covered.begin() + m.capturedStart(), covered.begin() + m.capturedEnd(),
                [](bool c) { return c; }))
            unchecked << text.mid(
                qMax<qsizetype>(0, m.capturedStart() - 25), m.capturedLength() + 50);
    }
    // Every unchecked marker is reported at once, in guillemets, rather than only the first.
    QVERIFY2(unchecked.isEmpty(),
        qPrintable(QStringLiteral("claims the table does not check: «%1»")
                       .arg(unchecked.join(QStringLiteral("», «")))));
}

void TestFacts::onlyForItsTeam_data()
{
    // The same item-per-row data, so every item's text is checked for a team restriction.
    everyClaimIsARow_data();
}

// «только для спецназа», «только террористам»: exactly where the game
// refuses the item to the other team.
void TestFacts::onlyForItsTeam()
{
    QFETCH(QString, item);
    // The group captures only the stem, so «спецназа» and «террористам» both yield it, and the
    // optional «для» covers both phrasings.
    static const QRegularExpression restriction(
        QStringLiteral(R"(только\s+(?:для\s+)?(спецназ|террорист))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // Only the first match is used. No match gives an empty string, which is what an item for both
    // teams expects.
    const QString said = restriction.match(description(item)).captured(1);
    // Qualified so that the gamefacts item(), which carries `team`, is the one called here.
    const Team team = gamefacts::item(item).team;
    // An item restricted to one team must say so with the matching stem. An item for neither
    // single team expects an empty string, so its text must carry no restriction at all.
    const QString expected = team == Team::CounterTerrorists ? QStringLiteral("спецназ")
        : team == Team::Terrorists                           ? QStringLiteral("террорист")
                                                             : QString();
    // Lower-cased because the match ignores case, and the text may start the phrase with a
    // capital.
    QCOMPARE(said.toLower(), expected);
}

void TestFacts::programTextHolds_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("holds");
    for (const ProgramClaim &claim : programClaims()) {
        QTest::addRow("%s: %s", claim.file, claim.words)
            << QString::fromLatin1(claim.file) << QString::fromUtf8(claim.words) << claim.holds;
    }
}

void TestFacts::programTextHolds()
{
    QFETCH(QString, file);
    QFETCH(QString, words);
    QFETCH(bool, holds);
    // The parent of the assets directory joined with the row's relative path, e.g.
    // "ui/prices.cpp".
    QFile source(QStringLiteral(QUORVANE_ASSETS_DIR "/../") + file);
    QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
    // String literals split over lines read as one.
    static const QRegularExpression split(QStringLiteral("\"\\s*\n\\s*\""));
    // Deleting each closing quote, line break, indentation and opening quote joins adjacent
    // literals, so a sentence split over lines matches the row's single string. Only literals
    // split at a line break are joined.
    const QString text = QString::fromUtf8(source.readAll()).replace(split, QString());
    // The text check runs first, as in claimHolds, so a reworded string is reported before the
    // figures.
    QVERIFY2(text.contains(words), "the program no longer says so");
    QVERIFY2(holds, "the game's figures say otherwise");
}

// Picks made through the model as the pages make them; "2" picks the second
// flashbang quantity button.
void TestFacts::totalAtListPrices_data()
{
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<int>("total");
    QTest::newRow("nothing picked") << QStringList{} << 0;
    // A single secondary pick is charged at its list price alone.
    QTest::newRow("a pistol in their place") << QStringList{ "deagle" } << 650;
    QTest::newRow("one of each kind")
        << QStringList{ "ak47", "deagle", "vesthelm", "hegrenade" } << 2500 + 650 + 1000 + 300;
    // The M4A1 replaces the AWP as primary, so only 3100 and the Five-SeveN's 750 count.
    QTest::newRow("a second weapon replaces the first")
        << QStringList{ "awp", "m4a1", "fiveseven" } << 3100 + 750;
    // "2" after the flashbang pick sets the quantity to two, so it is charged 2 × 200 on top of
    // the Glock.
    QTest::newRow("two flashbangs count twice")
        << QStringList{ "glock", "flashbang", "2" } << 400 + 2 * 200;
    // The ammunition picks must be accepted, yet they add nothing to 3100 + 500.
    QTest::newRow("ammunition costs nothing")
        << QStringList{ "m4a1", "usp", "primammo", "secammo" } << 3100 + 500;
    // One pick per slot, with the dearest choices and every piece of equipment; the terms sum to
    // 10000.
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
        // "2" goes to selectFlashbangs. Any other pick tries selectOption first, and setCheck runs
        // only when that returns false; either success counts.
        const bool done = pick == u"2"
            ? purchase.selectFlashbangs(2)
            : purchase.selectOption(pick) || purchase.setCheck(pick, CheckState::Ticked);
        // A pick that neither call accepts fails the row, with the pick as the message.
        QVERIFY2(done, qPrintable(pick));
    }
    // The total is computed from the selection alone, by listPrice.
    QCOMPARE(listPrice(purchase.selection()), total);
    // The key is no purchase, whatever it reads.
    purchase.setKey(QStringLiteral("buy awp;"));
    // Setting the key must leave the same total.
    QCOMPARE(listPrice(purchase.selection()), total);
}

// Runs the tests without a GUI application object; nothing here opens a window.
QTEST_GUILESS_MAIN(TestFacts)
#include "tst_facts.moc"
