#include "buykey.h"

#include "model/keynames.h"
#include "model/purchase.h"
#include "platform/services.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace exporting {

namespace {

const QString kErrorTitle = QStringLiteral("Ошибка");

QString keyPrompt()
{
    return QString(85, u' ') + QStringLiteral("Введите желаемую кнопку.") + QString(34, u' ')
        + QStringLiteral("Можно также Enter, F7 и т.д.");
}

// The key as the check box names it: a name this long is no key's anyway, and
// the box keeps a sensible width.
QString shownKey(const QString &key)
{
    constexpr qsizetype kLongest = 32;
    if (key.size() <= kLongest)
        return key;
    qsizetype cut = kLongest - 1;
    if (key.at(cut - 1).isHighSurrogate())
        --cut;
    return key.left(cut) + u'…';
}

// The game ignores a bind to a key name it does not know, without a word to
// the player. Asks what to do: take the name most likely meant, keep the key
// as typed, or cancel (no value).
std::optional<QString> checkUnknownKey(const QString &typed, platform::Dialogs &dialogs)
{
    const QString likely = model::likelyKeyName(typed);
    QString text = QStringLiteral("Игра не знает клавишу «%1», и бинд на неё молча не сработает.")
                       .arg(shownKey(typed));
    QStringList buttons;
    if (likely.isEmpty()) {
        text += QStringLiteral("\rИгра понимает названия вроде F5, KP_END, MOUSE4 и MWHEELUP.");
    } else {
        text += QStringLiteral("\rВозможно, имелась в виду клавиша %1.").arg(likely);
        buttons.append(QStringLiteral("Назначить ") + likely);
    }
    buttons.append(QStringLiteral("Оставить как есть"));
    buttons.append(QStringLiteral("Отмена"));

    const int pressed = dialogs.askChoice(QStringLiteral("Проверка клавиши"), text, buttons);
    if (!likely.isEmpty() && pressed == 0)
        return likely;
    if (pressed == buttons.size() - 2)
        return typed;
    return std::nullopt;
}

} // namespace

void promptBuyKey(
    model::PurchaseSelection &selection, platform::Dialogs &dialogs, const KeySetHandler &keySet)
{
    QString answer = dialogs.askText(QStringLiteral("Назначение кнопки"), keyPrompt());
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
    if (!answer.isEmpty() && !model::isGameKeyName(answer)) {
        const std::optional<QString> checked = checkUnknownKey(answer, dialogs);
        if (!checked)
            return;
        answer = *checked;
    }
    selection.key = answer;
    if (keySet)
        keySet(selection.key);
}

void ensureBuyKey(
    model::PurchaseSelection &selection, platform::Dialogs &dialogs, const KeySetHandler &keySet)
{
    if (!selection.key.isEmpty())
        return;
    dialogs.showMessage(kErrorTitle, QStringLiteral("\rНе назначена кнопка покупки!"),
        platform::MessageIcon::Critical);
    promptBuyKey(selection, dialogs, keySet);
}

} // namespace exporting
