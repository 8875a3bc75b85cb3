#include "purchase.h"

#include "items.h"

#include <algorithm>

namespace model {

namespace {

const QString kBlankCaption = QStringLiteral("     ");

} // namespace

void Purchase::initialize()
{
    m_selection = PurchaseSelection{};
    m_summary.captions.fill(kBlankCaption);
    m_quantityGroupVisible = false;
    m_selectedFlashbangs = 0;
}

bool Purchase::selectOption(QStringView id)
{
    const Item *item = findItem(id);
    if (!item || item->choice != Choice::OneOfGroup)
        return false;
    m_selection.*item->slot = buyFragment(item->id);
    m_summary[item->line] = item->caption.toString();
    return true;
}

bool Purchase::selectFlashbangs(int count)
{
    const auto quantity = std::find_if(kFlashbangQuantities.begin(), kFlashbangQuantities.end(),
        [count](const FlashbangQuantity &row) { return row.count == count; });
    if (quantity == kFlashbangQuantities.end())
        return false;
    m_selection.flashbang = quantity->fragment.toString();
    m_summary[SummaryLine::Flashbang] = quantity->caption.toString();
    m_selectedFlashbangs = count;
    return true;
}

bool Purchase::setCheck(QStringView id, CheckState state)
{
    const bool ticked = state == CheckState::Ticked;
    const auto ammunition = std::find_if(kAmmunition.begin(), kAmmunition.end(),
        [id](const Ammunition &row) { return row.id == id; });
    if (ammunition != kAmmunition.end()) {
        m_selection.*ammunition->slot = ticked ? buyFragment(id) : QString();
        return true;
    }

    const Item *item = findItem(id);
    if (!item || item->choice != Choice::Ticked)
        return false;
    if (item->slot == &PurchaseSelection::flashbang) {
        // The flashbang box shows its quantity group, and ticking it always
        // starts again from one flashbang.
        m_quantityGroupVisible = ticked;
        if (ticked) {
            selectFlashbangs(1);
        } else {
            m_summary[SummaryLine::Flashbang].clear();
            m_selection.flashbang.clear();
        }
    } else if (ticked) {
        m_selection.*item->slot = buyFragment(item->id);
        m_summary[item->line] = item->caption.toString();
    } else {
        (m_selection.*item->slot).clear();
        m_summary[item->line].clear();
    }
    // The grenade header is only ever written, never cleared.
    if (ticked && item->writesGrenadeHeader)
        m_summary[SummaryLine::GrenadeHeader] = kGrenadeHeader.toString();
    return true;
}

QString purchaseCommands(const PurchaseSelection &s)
{
    return s.primary + s.pistol + s.primaryAmmo + s.secondaryAmmo + s.flashbang + s.heGrenade
        + s.smokeGrenade + s.nightVision + s.defuseKit + s.armor;
}

QString composeBindLine(const PurchaseSelection &s)
{
    const QChar quote = u'"';
    return QStringLiteral("bind ") + quote + s.key + quote + u' ' + quote + purchaseCommands(s)
        + quote;
}

} // namespace model
