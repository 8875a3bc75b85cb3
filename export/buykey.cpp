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

// Keys no default control of the game's sits on.
QString freeKeys()
{
    return QStringLiteral("Свободны, например: F5–F8, цифровой блок, MOUSE4, MOUSE5, "
                          "INS, HOME, PGUP, DEL, END, PGDN.");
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
// the name most likely meant, keep the key as typed, or cancel (no value).
std::optional<QString> checkUnknownKey(const QString &typed, platform::Dialogs &dialogs)
{
    const QString likely = model::likelyKeyName(typed);
    QString text = QStringLiteral("Игра не знает клавишу «%1»: консоль ответит на бинд одной "
                                  "строкой, а в игре клавиша ничего не купит.")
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

    const int pressed =
        dialogs.askChoice(QStringLiteral("Проверка клавиши"), text, buttons, buttons.size() - 1);
    if (!likely.isEmpty() && pressed == 0)
        return likely;
    if (pressed == buttons.size() - 2)
        return typed;
    return std::nullopt;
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
        reason = QStringLiteral("` открывает консоль: бинд на неё отнимет консоль.");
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

enum class Verdict { Store, AskAgain, Stop };

// Checks the prompt's answer and settles the key to store in `key`.
Verdict checkAnswer(const QString &answer, platform::Dialogs &dialogs, QString &key)
{
    if (isUnusable(answer)) {
        dialogs.showMessage(errorTitle(),
            QStringLiteral("\rНазвание кнопки не может содержать кавычки, а также переводы "
                           "строки и другие управляющие символы!"),
            platform::MessageIcon::Critical);
        return Verdict::Stop;
    }
    key = answer;
    if (answer.isEmpty())
        return Verdict::Store;
    // Spaces around a known name and a ";" after it are slips, not part of it.
    if (const QString typed = model::typedKeyName(answer); !typed.isEmpty()) {
        key = typed;
    } else {
        const std::optional<QString> checked = checkUnknownKey(answer, dialogs);
        if (!checked)
            return Verdict::Stop;
        key = *checked;
    }
    const QString spelling = model::gameKeySpelling(key);
    if (refuseReservedKey(spelling, dialogs) || !acceptTakenKey(spelling, dialogs))
        return Verdict::AskAgain;
    return Verdict::Store;
}

} // namespace

QString errorTitle()
{
    return QStringLiteral("Ошибка");
}

bool promptBuyKey(model::Purchase &purchase, platform::Dialogs &dialogs, KeyPrompt &prompt)
{
    for (;;) {
        const std::optional<QString> answer =
            prompt.askKey(QStringLiteral("Назначение кнопки"), keyPrompt());
        if (!answer)
            return false;
        QString key;
        switch (checkAnswer(*answer, dialogs, key)) {
        case Verdict::Stop:
            return false;
        case Verdict::AskAgain:
            continue;
        case Verdict::Store:
            break;
        }
        purchase.setKey(key);
        return true;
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
