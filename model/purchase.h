// The purchase model: what the user has chosen to buy, the summary captions
// that describe it, and the console line that buys it.
//
// This folder owns the selection rules and the exact text of the bind line.
// It knows controls only by their object names ("Option14", "Check3") and
// summary lines only by their role; where they sit on screen and how they
// look belongs to ui/. Nothing here includes a widget header: the model is
// built and tested without a screen.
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
    Armour,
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

enum class CheckState { Clear, Ticked, Other };

class Purchase
{
public:
    Purchase() { initialize(); }

    void initialize();

    // A radio button has become the selected member of its group. Returns
    // false for a name that is not a radio button of the guide.
    bool selectOption(QStringView control);
    // The user clicked a check box, which now shows the given state.
    bool setCheck(QStringView control, CheckState state);

    const PurchaseSelection &selection() const { return m_selection; }
    PurchaseSelection &selection() { return m_selection; }
    const PurchaseSummary &summary() const { return m_summary; }

    // The flashbang quantity group and which of its buttons the model has
    // selected (empty before the first pick).
    bool isQuantityGroupVisible() const { return m_quantityGroupVisible; }
    QStringView selectedQuantityButton() const { return m_selectedQuantityButton; }

private:
    PurchaseSelection m_selection;
    PurchaseSummary m_summary;
    bool m_quantityGroupVisible = false;
    QStringView m_selectedQuantityButton;
};

QString composeBindLine(const PurchaseSelection &selection);

} // namespace model
