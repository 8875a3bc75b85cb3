/*
 * Turns item data and purchase selections into the Russian price texts shown in tooltips, the
 * total caption and the other-team line. formatPrice is the one place a dollar amount becomes
 * text, and priceTip, totalCaption and readyBuyPrices all go through it. teamPrices gets per-team
 * sums from model::teamPrice. readyBuyPrices prices a ready-made buy through a scratch Purchase,
 * so it is priced the same way as a player's own picks.
 */
#include "prices.h"

#include "model/items.h"
#include "model/price.h"
#include "model/purchase.h"
#include "model/readybuys.h"

#include <QStringList>

namespace ui {

namespace {

// Keeps a number joined to its word, and digit groups joined to each other, when a label wraps.
constexpr QChar kNoBreakSpace = QChar(0x00A0);

// "1 патрон", "3 патрона", "30 патронов".
QString rounds(int count)
{
    // The Russian plural is chosen from the last digit and the last two digits. 1, 21 and 101 take
    // «патрон»; 2–4 and 22–24 take «патрона»; the rest, including 11–14 and 112, take «патронов».
    // For 12, ones is 2 but tens is 12, so the word stays «патронов».
    const int ones = count % 10;
    const int tens = count % 100;
    const char16_t *word = u"патронов";
    if (ones == 1 && tens != 11)
        word = u"патрон";
    else if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
        word = u"патрона";
    return QString::number(count) + kNoBreakSpace + QString::fromUtf16(word);
}

// Where an item's rounds sit, ahead of their number: «в магазине», and
// where that would be wrong, what the item has instead.
QString holder(QStringView id)
{
    if (id == u"elite")
        return QStringLiteral("в двух магазинах");
    if (id == u"m249")
        return QStringLiteral("в ленте");
    return QStringLiteral("в магазине");
}

QString team(model::Team team)
{
    switch (team) {
    case model::Team::CounterTerrorists:
        return QStringLiteral("только для спецназа");
    case model::Team::Terrorists:
        return QStringLiteral("только для террористов");
    case model::Team::Both:
        // Team::Both leaves the switch for the return below, which also answers any value the
        // switch does not list.
        break;
    }
    return QStringLiteral("для обеих команд");
}

} // namespace

QString formatPrice(int dollars)
{
    QString digits = QString::number(dollars);
    // Four digits stay together («$5000»), as Russian writes them.
    if (digits.size() > 4) {
        // Separators go in from the right, so groups of three count from the last digit, and each
        // insertion lands left of the positions still to come. For "1234567", at is 4 and then 1,
        // giving "1 234 567"; for "16000", at is 2, giving "16 000".
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, kNoBreakSpace);
    }
    return u'$' + digits;
}

QString priceTip(const model::Item &item)
{
    QStringList parts = { formatPrice(item.price), team(item.team) };
    // The rounds part is added only for an item with a magazine; the holder phrase comes before
    // the count.
    if (item.magazine)
        parts << holder(item.id) + u' ' + rounds(*item.magazine);
    return parts.join(QStringLiteral(" · "));
}

namespace {

// "$3150", or "$3150 / спецназу $3750" where the teams pay differently.
QString teamPrices(const model::PurchaseSelection &selection)
{
    const int terrorists = model::teamPrice(selection, model::Team::Terrorists);
    const int counterTerrorists = model::teamPrice(selection, model::Team::CounterTerrorists);
    QString prices = formatPrice(terrorists);
    // When both teams pay the same, only one figure is shown.
    if (counterTerrorists != terrorists)
        prices += QStringLiteral(" / спецназу ") + formatPrice(counterTerrorists);
    return prices;
}

QString itemNames(const QList<const model::Item *> &items)
{
    QStringList names;
    for (const model::Item *item : items)
        names << item->caption.mid(item->caption.indexOf(u'-') + 2).toString();
    return names.join(QStringLiteral(", "));
}

} // namespace

QString totalCaption(const model::PurchaseSelection &selection)
{
    // The both-teams flag of the selection decides between the per-team pair and the single list
    // price.
    return QStringLiteral("Итого: ")
        + (selection.bothTeams ? teamPrices(selection) : formatPrice(model::listPrice(selection)));
}

QString totalTip()
{
    return QStringLiteral(
        "<p>Итого — сумма по ценам игры, для двух команд — сначала террористам, "
        "потом спецназу. Игра может взять меньше: оружие, которое у вас уже есть, и целый "
        "бронежилет она второй раз не продаёт, шлем поверх целого бронежилета стоит $350, "
        "а предмет другой команды не покупается и ничего не стоит.</p>");
}

QString otherTeamCaption(const model::PurchaseSelection &selection)
{
    const QString counterTerrorists =
        itemNames(model::counterpartsFor(selection, model::Team::CounterTerrorists));
    const QString terrorists =
        itemNames(model::counterpartsFor(selection, model::Team::Terrorists));
    // There are four outcomes: both teams named, only counter-terrorists, only terrorists, or an
    // empty string when neither team has counterparts.
    if (terrorists.isEmpty())
        return counterTerrorists.isEmpty() ? QString()
                                           : QStringLiteral("Спецназу: ") + counterTerrorists;
    if (counterTerrorists.isEmpty())
        return QStringLiteral("Террористам: ") + terrorists;
    return QStringLiteral("Спецназу: %1; террористам: %2").arg(counterTerrorists, terrorists);
}

QString readyBuyPrices(const model::ReadyBuy &buy)
{
    // A fresh Purchase leaves the window's model untouched while pricing the buy by the same
    // choose() path.
    model::Purchase purchase;
    purchase.choose(buy);
    return teamPrices(purchase.selection());
}

} // namespace ui
