// The purchase model: what the user has chosen to buy, the summary captions
// that describe it, and the console line that buys it.
//
// This folder owns the item table (items.h), the selection rules and the
// exact text of the bind line. It knows items by the game's buy names
// ("ak47", "primammo") and summary lines by their role; which control stands
// for which item, where it sits and how it looks belong to ui/. The model
// links Qt Core alone: it is built and tested without a screen.
//
// The selection holds what was picked, never text: the commands, the bind
// line, the summary captions and the price are all derived from it here.
#pragma once

#include "items.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <bitset>

namespace model {

// What the user has picked, and the buy key.
struct PurchaseSelection
{
    QString key;
    // The chosen pistol, primary weapon and armour: rows of kItems, null
    // until the first pick of the group. With no pistol chosen each team
    // keeps the one it starts with.
    const Item *primary = nullptr;
    const Item *pistol = nullptr;
    const Item *armor = nullptr;
    bool primaryAmmo = false;
    bool secondaryAmmo = false;
    int flashbangs = 0; // 0, 1 or 2: the flashbang box is ticked while not 0
    // The other ticked items (HE and smoke grenades, night vision, the
    // defuse kit) by their row in kItems.
    std::bitset<kItems.size()> ticked;
    // Each team-only pick also buys the other team's counterpart, right
    // after it: the game refuses the one not meant for the buyer's team
    // without charge, so one key serves both teams.
    bool bothTeams = false;

    bool operator==(const PurchaseSelection &) const = default;
};

// The parts of the bind line, in its order: the primary weapon comes before
// the pistol.
enum class Slot {
    Primary,
    Pistol,
    PrimaryAmmo,
    SecondaryAmmo,
    Flashbang,
    HeGrenade,
    SmokeGrenade,
    NightVision,
    DefuseKit,
    Armor,
};
inline constexpr int kSlotCount = int(Slot::Armor) + 1;

struct ReadyBuy;

struct PurchaseSummary
{
    std::array<QString, kSummaryLineCount> captions;

    const QString &operator[](SummaryLine line) const { return captions[int(line)]; }
};

enum class CheckState { Clear, Ticked };

class Purchase
{
public:
    // The item with this buy name has become the chosen one of its group (a
    // pistol, a primary weapon, an armour). Returns false for a name that is
    // not such an item.
    bool selectOption(QStringView item);
    // The box of a ticked item (a grenade, night vision, the defuse kit) or
    // of the ammunition ("primammo", "secammo") now shows this state.
    // Returns false for any other name.
    bool setCheck(QStringView item, CheckState state);
    // One of the flashbang quantity buttons (1 or 2) has become selected.
    bool selectFlashbangs(int count);
    void setKey(const QString &key) { m_selection.key = key; }
    void setBothTeams(bool on) { m_selection.bothTeams = on; }
    // Replaces the whole selection with a ready-made buy, as the clicks on
    // its items would, keeping the key; the buy serves both teams.
    void choose(const ReadyBuy &buy);

    const PurchaseSelection &selection() const { return m_selection; }
    PurchaseSummary summary() const;

    // The flashbang quantity group and which of its buttons the model has
    // selected: 1 or 2, 0 before the first pick.
    bool isQuantityGroupVisible() const { return m_selection.flashbangs > 0; }
    int selectedFlashbangs() const { return m_selectedFlashbangs; }

private:
    PurchaseSelection m_selection;
    int m_selectedFlashbangs = 0;
    // Summary lines written at least once: a line that was written and lost
    // its item is empty, one never written holds five spaces.
    std::bitset<kSummaryLineCount> m_written;
};

// What one part of the bind line buys: buy names, once per purchase (two
// flashbangs are "flashbang" twice).
QList<QStringView> slotPurchases(const PurchaseSelection &selection, Slot slot);

// Every part in the order of the bind line.
QList<QStringView> purchases(const PurchaseSelection &selection);

// "buy ak47;buy primammo;": the commands that buy these, empty for none.
QString buyCommands(const QList<QStringView> &purchases);

// The commands that buy the whole selection, empty when nothing is picked.
QString purchaseCommands(const PurchaseSelection &selection);

QString composeBindLine(const PurchaseSelection &selection);

// Whether the item with this buy name is chosen or ticked ("primammo" and
// "secammo" name the ammunition boxes).
bool isPicked(const PurchaseSelection &selection, QStringView item);

// The items a player of this team gets in place of the other team's picks:
// empty unless the selection serves both teams.
QList<const Item *> counterpartsFor(const PurchaseSelection &selection, Team team);

} // namespace model
