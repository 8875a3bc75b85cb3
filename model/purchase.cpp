#include "purchase.h"

#include "rules.h"

#include <algorithm>

namespace model {

namespace {

const QString kBlankCaption = QStringLiteral("     ");

template <typename Rules> auto findRule(const Rules &rules, QStringView control)
{
    return std::find_if(rules.begin(), rules.end(),
        [control](const auto &rule) { return rule.control == control; });
}

} // namespace

void Purchase::initialize()
{
    m_selection = PurchaseSelection{};
    m_summary.captions.fill(kBlankCaption);
    m_quantityGroupVisible = false;
    m_selectedQuantityButton = {};
}

bool Purchase::selectOption(QStringView control)
{
    const auto rule = findRule(kRadioRules, control);
    if (rule == kRadioRules.end())
        return false;
    m_selection.*rule->slot = rule->fragment.toString();
    m_summary[rule->line] = rule->caption.toString();
    if (rule->line == SummaryLine::Flashbang)
        m_selectedQuantityButton = rule->control;
    return true;
}

bool Purchase::setCheck(QStringView control, CheckState state)
{
    if (control == kFlashbangBox) {
        if (state == CheckState::Ticked) {
            m_quantityGroupVisible = true;
            // Re-ticking always starts again from one flashbang.
            selectOption(kOneFlashbang);
            m_summary[SummaryLine::GrenadeHeader] = kGrenadeHeader.toString();
            m_summary[SummaryLine::Flashbang] = QStringLiteral("-flashbang 1шт");
        } else if (state == CheckState::Clear) {
            m_quantityGroupVisible = false;
            m_summary[SummaryLine::Flashbang].clear();
            m_selection.flashbang.clear();
        }
        return true;
    }

    const auto rule = findRule(kCheckRules, control);
    if (rule == kCheckRules.end())
        return false;
    if (state == CheckState::Ticked) {
        m_selection.*rule->slot = rule->fragment.toString();
        if (rule->writesGrenadeHeader)
            m_summary[SummaryLine::GrenadeHeader] = kGrenadeHeader.toString();
        if (rule->line)
            m_summary[*rule->line] = rule->caption.toString();
    } else if (state == CheckState::Clear) {
        (m_selection.*rule->slot).clear();
        if (rule->line)
            m_summary[*rule->line].clear();
    }
    return true;
}

QString composeBindLine(const PurchaseSelection &s)
{
    const QChar quote = u'"';
    return QStringLiteral("bind ") + quote + s.key + quote + u' ' + quote + s.primary + s.pistol
        + s.primaryAmmo + s.secondaryAmmo + s.flashbang + s.heGrenade + s.smokeGrenade
        + s.nightVision + s.defuseKit + s.armor + quote;
}

} // namespace model
