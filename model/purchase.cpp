/*
 * Keeps the user's picks in a PurchaseSelection and derives the summary captions, the buy names
 * and the bind line from it. Clicks reach the selection through selectOption, setCheck and
 * selectFlashbangs, and each marks the summary lines it touches as written. choose first empties
 * the three groups itself, then replays a ready buy through those same calls. The free functions
 * read only the selection, slot by slot in the order of the Slot enum.
 */
#include "purchase.h"

#include "readybuys.h"

#include <algorithm>

namespace model {

namespace {

// The caption of a summary line that was never written; a line written once and later emptied
// shows an empty string instead.
const QString kBlankCaption = QStringLiteral("     ");

// The part of the bind line an item's pick or tick fills.
Slot slotOf(const Item &item)
{
    switch (item.line) {
    case SummaryLine::Pistol:
        return Slot::Pistol;
    case SummaryLine::Primary:
        return Slot::Primary;
    case SummaryLine::Flashbang:
        return Slot::Flashbang;
    case SummaryLine::HeGrenade:
        return Slot::HeGrenade;
    case SummaryLine::SmokeGrenade:
        return Slot::SmokeGrenade;
    case SummaryLine::NightVision:
        return Slot::NightVision;
    case SummaryLine::DefuseKit:
        return Slot::DefuseKit;
    case SummaryLine::Armor:
    case SummaryLine::GrenadeHeader:
        break;
    }
    // Both the armour line and the grenade header line end here as Slot::Armor.
    return Slot::Armor;
}

// The group member an item of a group replaces.
const Item *PurchaseSelection::*groupOf(const Item &item)
{
    // Any slot other than Pistol and Primary maps to the armour member, so the result is right
    // only for group items.
    switch (slotOf(item)) {
    case Slot::Pistol:
        return &PurchaseSelection::pistol;
    case Slot::Primary:
        return &PurchaseSelection::primary;
    default:
        return &PurchaseSelection::armor;
    }
}

const Item &flashbang()
{
    // Looked up on the first call and kept for every later one; the code below compares this row
    // by address with rows of kItems.
    static const Item &row = *findItem(u"flashbang");
    return row;
}

// The flashbang line's caption for one or two.
QString flashbangCaption(int count)
{
    // A count of 2 gives "-flashbang 2шт".
    return QStringLiteral("-flashbang %1шт").arg(count);
}

} // namespace

bool Purchase::selectOption(QStringView id)
{
    const Item *item = findItem(id);
    if (!item || item->choice != Choice::OneOfGroup)
        return false;
    // Replaces any earlier pick in the same group, because a group holds one item.
    m_selection.*groupOf(*item) = item;
    m_written.set(int(item->line));
    return true;
}

bool Purchase::selectFlashbangs(int count)
{
    if (count != 1 && count != 2)
        return false;
    m_selection.flashbangs = count;
    // Kept apart from the selection's count: unticking the box zeroes only the count, so the
    // quantity button keeps its last choice while the group is hidden.
    m_selectedFlashbangs = count;
    m_written.set(int(SummaryLine::Flashbang));
    return true;
}

bool Purchase::setCheck(QStringView id, CheckState state)
{
    const bool ticked = state == CheckState::Ticked;
    // The ammunition boxes are handled before the item lookup and mark no summary line as written.
    if (id == kPrimaryAmmo || id == kSecondaryAmmo) {
        (id == kPrimaryAmmo ? m_selection.primaryAmmo : m_selection.secondaryAmmo) = ticked;
        return true;
    }

    const Item *item = findItem(id);
    if (!item || item->choice != Choice::Ticked)
        return false;
    if (item == &flashbang()) {
        // Ticking the box always starts again from one flashbang.
        if (ticked)
            selectFlashbangs(1);
        else
            m_selection.flashbangs = 0;
    } else {
        // Clearing the box also marks the line as written, so its caption becomes empty rather
        // than five spaces.
        m_selection.ticked.set(rowOf(*item), ticked);
        m_written.set(int(item->line));
    }
    // The grenade header is only ever written, never cleared.
    if (ticked && item->section == Section::Grenades)
        m_written.set(int(SummaryLine::GrenadeHeader));
    return true;
}

PurchaseSummary Purchase::summary() const
{
    PurchaseSummary summary;
    // Each line starts empty if it was ever written and as five spaces if not; the passes below
    // overwrite the lines that still hold an item.
    for (int line = 0; line < kSummaryLineCount; ++line)
        summary.captions[line] = m_written.test(line) ? QString() : kBlankCaption;
    if (m_written.test(int(SummaryLine::GrenadeHeader)))
        summary.captions[int(SummaryLine::GrenadeHeader)] = kGrenadeHeader.toString();
    for (const Item *chosen : { m_selection.pistol, m_selection.primary, m_selection.armor }) {
        if (chosen)
            summary.captions[int(chosen->line)] = chosen->caption.toString();
    }
    // The flashbang never sets a bit, so its line is filled from the count just below.
    for (const Item &item : kItems) {
        if (m_selection.ticked.test(rowOf(item)))
            summary.captions[int(item.line)] = item.caption.toString();
    }
    if (m_selection.flashbangs > 0)
        summary.captions[int(SummaryLine::Flashbang)] = flashbangCaption(m_selection.flashbangs);
    return summary;
}

QList<QStringView> slotPurchases(const PurchaseSelection &s, Slot slot)
{
    QList<QStringView> bought;
    switch (slot) {
    case Slot::Primary:
    case Slot::Pistol:
    case Slot::Armor: {
        const Item *chosen = slot == Slot::Primary ? s.primary
            : slot == Slot::Pistol                 ? s.pistol
                                                   : s.armor;
        if (chosen)
            bought << chosen->id;
        // When the selection serves both teams, a pick that has a counterpart gives two names: the
        // pick first, then its counterpart.
        if (chosen && s.bothTeams && !chosen->counterpart.isEmpty())
            bought << chosen->counterpart;
        break;
    }
    case Slot::PrimaryAmmo:
        if (s.primaryAmmo)
            bought << kPrimaryAmmo;
        break;
    case Slot::SecondaryAmmo:
        if (s.secondaryAmmo)
            bought << kSecondaryAmmo;
        break;
    case Slot::Flashbang:
        for (int i = 0; i < s.flashbangs; ++i)
            bought << flashbang().id;
        break;
    default:
        // Each remaining slot takes every ticked item whose summary line maps to that slot, in
        // kItems order.
        for (const Item &item : kItems) {
            if (s.ticked.test(rowOf(item)) && slotOf(item) == slot)
                bought << item.id;
        }
        break;
    }
    return bought;
}

void Purchase::choose(const ReadyBuy &buy)
{
    const auto wanted = [&buy](const Item &item) {
        return std::find(buy.items.begin(), buy.items.end(), item.id) != buy.items.end();
    };
    // A group the buy leaves out is emptied, as no click can do: the buy
    // replaces what was picked.
    for (const Item *PurchaseSelection::*group :
        { &PurchaseSelection::primary, &PurchaseSelection::pistol, &PurchaseSelection::armor }) {
        // Emptying a group marks its line as written, so a group the buy leaves out shows an empty
        // caption rather than five spaces.
        if (const Item *chosen = m_selection.*group) {
            m_selection.*group = nullptr;
            m_written.set(int(chosen->line));
        }
    }
    for (const Item &item : kItems) {
        if (item.choice == Choice::OneOfGroup) {
            if (wanted(item))
                selectOption(item.id);
        } else if (&item != &flashbang() && isPicked(m_selection, item.id) != wanted(item)) {
            setCheck(item.id, wanted(item) ? CheckState::Ticked : CheckState::Clear);
        }
    }
    for (QStringView ammunition : { kPrimaryAmmo, kSecondaryAmmo })
        setCheck(ammunition, CheckState::Clear);
    // Going from two flashbangs to a buy of one, neither branch runs and selectFlashbangs(1) sets
    // the count. Going from none to a buy of two, the tick sets one and writes the grenade header,
    // then selectFlashbangs(2) sets two.
    if (buy.flashbangs == 0 && m_selection.flashbangs > 0)
        setCheck(flashbang().id, CheckState::Clear);
    if (buy.flashbangs > 0 && m_selection.flashbangs == 0)
        setCheck(flashbang().id, CheckState::Ticked);
    if (buy.flashbangs > 0)
        selectFlashbangs(buy.flashbangs);
    m_selection.bothTeams = true;
}

QList<QStringView> purchases(const PurchaseSelection &selection)
{
    QList<QStringView> bought;
    // Slots follow the enum order, so the primary weapon comes before the pistol and armour comes
    // last.
    for (int slot = 0; slot < kSlotCount; ++slot)
        bought << slotPurchases(selection, Slot(slot));
    return bought;
}

QString buyCommands(const QList<QStringView> &purchases)
{
    QString commands;
    // Every command ends with a semicolon, the last one too, and an empty list gives an empty
    // string.
    for (QStringView id : purchases)
        commands += QLatin1String("buy ") + id.toString() + u';';
    return commands;
}

QString purchaseCommands(const PurchaseSelection &selection)
{
    return buyCommands(purchases(selection));
}

QString composeBindLine(const PurchaseSelection &s)
{
    const QChar quote = u'"';
    // With the key "F5" and only "ak47" picked, this gives: bind "F5" "buy ak47;". The key goes in
    // exactly as stored.
    return QStringLiteral("bind ") + quote + s.key + quote + u' ' + quote + purchaseCommands(s)
        + quote;
}

bool isPicked(const PurchaseSelection &s, QStringView id)
{
    if (id == kPrimaryAmmo)
        return s.primaryAmmo;
    if (id == kSecondaryAmmo)
        return s.secondaryAmmo;
    const Item *item = findItem(id);
    if (!item)
        return false;
    if (item == &flashbang())
        return s.flashbangs > 0;
    if (item->choice == Choice::Ticked)
        return s.ticked.test(rowOf(*item));
    return s.*groupOf(*item) == item;
}

QList<const Item *> counterpartsFor(const PurchaseSelection &s, Team team)
{
    QList<const Item *> given;
    if (!s.bothTeams)
        return given;
    // Armour is left out here, and only a pick whose team differs from the given team adds its
    // counterpart.
    for (const Item *chosen : { s.primary, s.pistol }) {
        if (chosen && !chosen->counterpart.isEmpty() && chosen->team != team)
            given << findItem(chosen->counterpart);
    }
    return given;
}

} // namespace model
