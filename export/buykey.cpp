#include "buykey.h"

#include "model/gamekeys.h"
#include "model/keynames.h"
#include "model/purchase.h"
#include "platform/services.h"

#include <QStringList>

#include <algorithm>

namespace exporting {

namespace {

QString keyPrompt()
{
    return QString(85, u' ') + QStringLiteral("Введите желаемую кнопку.") + QString(34, u' ')
        + QStringLiteral("Можно также Enter, F7 и т.д.");
}

// Keys the game leaves free: no default control sits on them, nor does the
// game use them itself.
QString freeKeys()
{
    return QStringLiteral(
        "Свободны, например: F8, F11, F12, HOME, DEL, цифровой блок, MOUSE3–MOUSE5.");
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

// A quotation mark would close the key's quoted field early and turn the
// rest of the console line into commands of the user's making; a line break
// would split the line, in the console and in the text file.
bool isUnusable(const QString &answer)
{
    return std::any_of(answer.cbegin(), answer.cend(),
        [](QChar c) { return c == u'"' || c.category() == QChar::Other_Control; });
}

// The game does not bind a key name it does not know. Asks what to do: take
// the name most likely meant, if there is one, keep the key as typed, or
// mend it in the prompt (no value; also Escape, and Return when nothing is
// likely).
std::optional<QString> checkUnknownKey(
    const QString &typed, const QString &likely, platform::Dialogs &dialogs)
{
    QString text = QStringLiteral("Игра не знает клавишу «%1»: консоль ответит на бинд одной "
                                  "строкой, а в игре клавиша ничего не купит.")
                       .arg(shownKey(typed));
    QStringList buttons;
    if (likely.isEmpty()) {
        text += QStringLiteral("\rИгра понимает названия вроде F8, KP_END, MOUSE4 и MWHEELUP.");
    } else {
        text += QStringLiteral("\rВозможно, имелась в виду клавиша %1.").arg(likely);
        buttons.append(QStringLiteral("Назначить ") + likely);
    }
    const int mend = int(buttons.size());
    buttons.append(QStringLiteral("Исправить"));
    buttons.append(QStringLiteral("Оставить как есть"));

    const int pressed = dialogs.askChoice(QStringLiteral("Проверка клавиши"), text, buttons, mend);
    if (pressed == mend)
        return std::nullopt;
    return pressed == buttons.size() - 1 ? typed : likely;
}

// A key the game keeps for itself: says why and refuses it.
bool refuseReservedKey(const QString &key, platform::Dialogs &dialogs)
{
    QString reason;
    switch (model::reservedKey(key)) {
    case model::ReservedKey::None:
        return false;
    case model::ReservedKey::Menu:
        reason = QStringLiteral("Esc игра оставляет за меню: бинд на неё не сработает.");
        break;
    case model::ReservedKey::Console:
        reason = QStringLiteral("Клавиша ` (Ё) открывает консоль: бинд на неё лишит вас консоли.");
        break;
    }
    dialogs.askChoice(QStringLiteral("Клавиша недоступна"), reason + u'\r' + freeKeys(),
        { QStringLiteral("ОК") }, 0);
    return true;
}

// A default control of the game's: says what the player would lose. Returns
// whether he takes the key all the same.
bool acceptTakenKey(const QString &key, platform::Dialogs &dialogs)
{
    const model::KeyControl *control = model::defaultControl(key);
    if (!control)
        return true;
    const QString text = QStringLiteral("В игре %1 — %2. Бинд покупки заменит %3.")
                             .arg(control->shown, control->control, control->pronoun);
    const QStringList buttons = { QStringLiteral("Выбрать другую"),
        QStringLiteral("Всё равно назначить") };
    return dialogs.askChoice(
               QStringLiteral("Клавиша занята"), text + u'\r' + freeKeys(), buttons, 0)
        == 1;
}

// Checks the prompt's answer: the key to store, in the game's spelling when
// the game knows it, or nothing when the prompt is to come back with the
// answer in it.
std::optional<QString> checkAnswer(const QString &answer, platform::Dialogs &dialogs)
{
    if (isUnusable(answer)) {
        dialogs.showMessage(errorTitle(),
            QStringLiteral("\rНазвание кнопки не может содержать кавычки, а также переводы "
                           "строки и другие управляющие символы!"),
            platform::MessageIcon::Critical);
        return std::nullopt;
    }
    QString key = model::typedKeyName(answer);
    if (key.isEmpty()) {
        // A key the game keeps is refused below, by whatever name it came.
        key = model::likelyKeyName(answer);
        if (model::reservedKey(key) == model::ReservedKey::None) {
            const std::optional<QString> checked = checkUnknownKey(answer, key, dialogs);
            if (!checked)
                return std::nullopt;
            key = *checked;
        }
    }
    // A name kept as typed is none of the game's: neither box applies.
    if (refuseReservedKey(key, dialogs) || !acceptTakenKey(key, dialogs))
        return std::nullopt;
    return key;
}

} // namespace

QString errorTitle()
{
    return QStringLiteral("Ошибка");
}

bool promptBuyKey(model::Purchase &purchase, platform::Dialogs &dialogs, KeyPrompt &prompt)
{
    QString typed;
    for (;;) {
        const std::optional<QString> answer =
            prompt.askKey(QStringLiteral("Назначение кнопки"), keyPrompt(), typed);
        // Nothing typed names no key, and never takes away the one set before.
        if (!answer || answer->trimmed().isEmpty())
            return false;
        if (const std::optional<QString> key = checkAnswer(*answer, dialogs)) {
            purchase.setKey(*key);
            return true;
        }
        typed = *answer;
    }
}

bool ensureBuyKey(model::Purchase &purchase, platform::Dialogs &dialogs, KeyPrompt &prompt)
{
    if (!purchase.selection().key.isEmpty())
        return true;
    dialogs.showMessage(errorTitle(), QStringLiteral("\rНе назначена кнопка покупки!"),
        platform::MessageIcon::Critical);
    return promptBuyKey(purchase, dialogs, prompt) && !purchase.selection().key.isEmpty();
}

} // namespace exporting
