#include "buykey.h"

#include "platform/services.h"
#include "purchase.h"

#include <algorithm>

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
    // rest of the console line into commands of the user's making; a line
    // break would split the line, in the console and in the text file.
    const bool unusable = std::any_of(answer.cbegin(), answer.cend(),
        [](QChar c) { return c == u'"' || c.category() == QChar::Other_Control; });
    if (unusable) {
        dialogs.showMessage(kErrorTitle,
            QStringLiteral("\rНазвание кнопки не может содержать кавычки, переводы строки "
                           "и другие управляющие символы!"),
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
