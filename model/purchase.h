// The purchase model: what the user has chosen to buy, the summary captions
// that describe it, and the console line that buys it.
//
// This folder owns the item table (items.h), the selection rules and the
// exact text of the bind line. It knows items by the game's buy names
// ("ak47", "primammo") and summary lines by their role; which control stands
// for which item, where it sits and how it looks belong to ui/. The model
// links Qt Core alone: it is built and tested without a screen.
#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace model {

// The buy key and the ten purchase slots. The slots are declared in the
// order in which the bind line joins them: the primary weapon comes before
// the pistol.
struct PurchaseSelection
{
    QString key;
    QString primary;
    QString pistol;
    QString primaryAmmo;
    QString secondaryAmmo;
    QString flashbang;
    QString heGrenade;
    QString smokeGrenade;
    QString nightVision;
    QString defuseKit;
    QString armor;
};

// The captions of the summary column, top to bottom.
enum class SummaryLine {
    Pistol,
    Primary,
    GrenadeHeader,
    Flashbang,
    HeGrenade,
    SmokeGrenade,
    Armor,
    NightVision,
    DefuseKit,
};
inline constexpr int kSummaryLineCount = 9;

struct PurchaseSummary
{
    std::array<QString, kSummaryLineCount> captions;

    const QString &operator[](SummaryLine line) const { return captions[int(line)]; }
    QString &operator[](SummaryLine line) { return captions[int(line)]; }
};

enum class CheckState { Clear, Ticked };

class Purchase
{
public:
    Purchase() { initialize(); }

    void initialize();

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

    const PurchaseSelection &selection() const { return m_selection; }
    PurchaseSelection &selection() { return m_selection; }
    const PurchaseSummary &summary() const { return m_summary; }

    // The flashbang quantity group and which of its buttons the model has
    // selected: 1 or 2, 0 before the first pick.
    bool isQuantityGroupVisible() const { return m_quantityGroupVisible; }
    int selectedFlashbangs() const { return m_selectedFlashbangs; }

private:
    PurchaseSelection m_selection;
    PurchaseSummary m_summary;
    bool m_quantityGroupVisible = false;
    int m_selectedFlashbangs = 0;
};

// The slots joined in the order of the bind line: the commands that buy the
// whole selection ("buy ak47;buy primammo;"), empty when nothing is picked.
QString purchaseCommands(const PurchaseSelection &selection);

QString composeBindLine(const PurchaseSelection &selection);

} // namespace model
