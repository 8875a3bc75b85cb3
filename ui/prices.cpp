#include "prices.h"

#include "model/items.h"

#include <QStringList>

namespace ui {

namespace {

constexpr QChar kNoBreakSpace = QChar(0x00A0);

// "1 патрон", "3 патрона", "30 патронов".
QString rounds(int count)
{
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
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, kNoBreakSpace);
    }
    return u'$' + digits;
}

QString priceTip(const model::Item &item)
{
    QStringList parts = { formatPrice(item.price), team(item.team) };
    if (item.magazine)
        parts << holder(item.id) + u' ' + rounds(*item.magazine);
    return parts.join(QStringLiteral(" · "));
}

QString totalCaption(int dollars)
{
    return QStringLiteral("Итого: ") + formatPrice(dollars);
}

} // namespace ui
