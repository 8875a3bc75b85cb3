#include "buykey.h"

#include "platform/services.h"
#include "purchase.h"

namespace model {

namespace {

const QString kErrorTitle = QStringLiteral("Ошибка");

QString keyPrompt()
{
    return QString(85, u' ') + QStringLiteral("Введите желаемую кнопку.") + QString(34, u' ')
        + QStringLiteral("Можно также Enter, F7 и т.д.");
}

} // namespace

void promptBuyKey(
    PurchaseSelection &selection, platform::Dialogs &dialogs, const KeySetHandler &keySet)
{
    const QString answer = dialogs.askText(QStringLiteral("Назначение кнопки"), keyPrompt());
    // A quotation mark would close the key's quoted field early and turn the
    // rest of the console line into commands of the user's making.
    if (answer.contains(u'"')) {
        dialogs.showMessage(kErrorTitle,
            QStringLiteral("\rНазвание кнопки не может содержать кавычки!"),
            platform::MessageIcon::Critical);
        return;
    }
    selection.key = answer;
    if (keySet)
        keySet(selection.key);
}

void ensureBuyKey(
    PurchaseSelection &selection, platform::Dialogs &dialogs, const KeySetHandler &keySet)
{
    if (!selection.key.isEmpty())
        return;
    dialogs.showMessage(kErrorTitle, QStringLiteral("\rНе назначена кнопка покупки!"),
        platform::MessageIcon::Critical);
    promptBuyKey(selection, dialogs, keySet);
}

} // namespace model
