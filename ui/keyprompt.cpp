/*
 * Asks for a key name, which can be typed into the field or captured: after the listening button
 * is pressed, the next key, mouse button or wheel turn is looked up by its game name and written
 * into the field. Capture works through an application-wide event filter, installed in the
 * constructor and removed in the destructor, that acts only on events for this dialog or its
 * children. While m_listening is set the filter consumes keys, shortcuts, clicks and wheel turns
 * so that no widget reacts to them; m_swallowRelease then hides the release that follows a
 * captured click. QtKeyPrompt::askKey runs the dialog modally and returns the field's text on OK,
 * or nothing on cancel.
 */
#include "keyprompt.h"

#include "model/keypress.h"
#include "platform/keyboard.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QWheelEvent>

namespace ui {

namespace {

// The prompt lays out its two sentences with long runs of spaces, so that
// they fall on separate lines of a narrow box. Show each run as a line break
// instead, whatever width the box gets.
QString displayedPrompt(const QString &prompt)
{
    // Static, so the pattern is compiled once for every prompt.
    static const QRegularExpression spaceRun(QStringLiteral(" {2,}"));
    QString lines = prompt;
    lines.replace(spaceRun, QStringLiteral("\n"));
    // Two sentences split by a run of spaces become two lines; trimmed() drops a break that came
    // from a run at either end.
    return lines.trimmed();
}

model::KeyPress keyPress(const QKeyEvent &event)
{
    // The native scan code is tagged with the scheme this platform reports, Windows or Xkb,
    // alongside the Qt key and the keypad flag.
    return { .key = event.key(),
        .keypad = event.modifiers().testFlag(Qt::KeypadModifier),
        .scanCode = event.nativeScanCode(),
        .scanCodes =
            platform::windowsScanCodes() ? model::ScanCodes::Windows : model::ScanCodes::Xkb };
}

} // namespace

KeyPromptDialog::KeyPromptDialog(const QString &title, const QString &prompt, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    setMinimumWidth(320);

    auto *text = new QLabel(displayedPrompt(prompt), this);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);

    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("keyField"));

    m_listenButton = new QPushButton(QStringLiteral("Нажать клавишу…"), this);
    m_listenButton->setObjectName(QStringLiteral("listenButton"));
    connect(m_listenButton, &QPushButton::clicked, this, &KeyPromptDialog::startListening);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("listenStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    // Room for the longest of its texts, so that the box keeps its size.
    m_status->setMinimumHeight(m_status->fontMetrics()
                                   .boundingRect(QRect(0, 0, 1000, 1000), 0, QStringLiteral("Й\nЙ"))
                                   .height());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_okButton = buttons->button(QDialogButtonBox::Ok);
    m_okButton->setText(QStringLiteral("ОК"));
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    QPushButton *cancelButton = buttons->button(QDialogButtonBox::Cancel);
    cancelButton->setText(QStringLiteral("Отмена"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Words alone, as in the program's other boxes, whatever icons the style
    // would give the two.
    for (QPushButton *button : { m_okButton, cancelButton })
        button->setIcon(QIcon());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *listenRow = new QHBoxLayout;
    listenRow->addWidget(m_listenButton);
    listenRow->addWidget(m_status, 1);
    auto *column = new QVBoxLayout(this);
    column->addWidget(text);
    column->addWidget(m_field);
    column->addLayout(listenRow);
    column->addWidget(buttons);

    // From the field, Tab reaches the listening button first.
    setTabOrder(m_field, m_listenButton);
    setTabOrder(m_listenButton, m_okButton);
    setTabOrder(m_okButton, cancelButton);
    // Focus starts in the field, where setKeyName's selection lets typing replace the preset name.
    m_field->setFocus();

    // Keys reach the focused widget and clicks the one under the pointer;
    // the application sees both first, and before any shortcut.
    qApp->installEventFilter(this);
}

KeyPromptDialog::~KeyPromptDialog()
{
    qApp->removeEventFilter(this);
}

QString KeyPromptDialog::keyName() const
{
    return m_field->text();
}

void KeyPromptDialog::setKeyName(const QString &name)
{
    m_field->setText(name);
    // Selecting all makes the first typed character replace the preset name.
    m_field->selectAll();
}

void KeyPromptDialog::startListening()
{
    // A second start while listening changes nothing.
    if (m_listening)
        return;
    m_listening = true;
    m_status->setText(QStringLiteral("Нажмите клавишу или кнопку мыши…"));
}

void KeyPromptDialog::stopListening()
{
    m_listening = false;
    m_status->clear();
}

void KeyPromptDialog::take(const QString &name)
{
    // An empty name means the key has no game name: listening goes on and the field keeps its
    // text.
    if (name.isEmpty()) {
        m_status->setText(QStringLiteral("У этой клавиши нет названия в игре. Нажмите другую…"));
        return;
    }
    m_field->setText(name);
    stopListening();
    // Return now confirms what was pressed.
    m_okButton->setFocus();
}

bool KeyPromptDialog::listensTo(QObject *watched) const
{
    const auto *widget = qobject_cast<const QWidget *>(watched);
    // Only this dialog and widgets inside it count; events for other windows pass untouched.
    return widget && (widget == this || isAncestorOf(widget));
}

bool KeyPromptDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (!listensTo(watched))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (m_swallowRelease) {
            // After a captured click the press sets the flag, and its release is swallowed and
            // clears it; a double click is swallowed but keeps the flag set, so the release that
            // follows it is swallowed too. This runs even after take() has stopped listening.
            m_swallowRelease = event->type() != QEvent::MouseButtonRelease;
            return true;
        }
        break;
    default:
        break;
    }
    // When not listening, every remaining event goes through, so the field can be typed into
    // normally.
    if (!m_listening)
        return false;

    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepting the override makes Qt send the key on as a KeyPress instead of firing a
        // shortcut, so the filter's KeyPress case captures it.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString name = model::pressedKeyName(keyPress(*key));
        // Escape leaves the field as it was, and goes back to it.
        if (key->key() == Qt::Key_Escape || name == u"ESCAPE") {
            stopListening();
            m_status->setText(QStringLiteral("Ожидание отменено"));
            m_field->setFocus();
        } else {
            take(name);
        }
        return true;
    }
    case QEvent::KeyRelease:
        // Releases are consumed as well, so no widget sees a release without its press.
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const QString name = model::mouseButtonName(static_cast<QMouseEvent *>(event)->button());
        take(name);
        // Only a named button arms the swallow; an unnamed one leaves listening on, where its
        // release is consumed anyway.
        m_swallowRelease = !name.isEmpty();
        return true;
    }
    case QEvent::MouseButtonRelease:
        return true;
    case QEvent::Wheel:
        // The vertical turn's sign is passed to wheelName; a purely horizontal turn has y equal to
        // 0 and is consumed without a name.
        if (const int turn = static_cast<QWheelEvent *>(event)->angleDelta().y(); turn != 0)
            take(model::wheelName(turn));
        return true;
    default:
        return false;
    }
}

std::optional<QString> QtKeyPrompt::askKey(
    const QString &title, const QString &prompt, const QString &typed)
{
    KeyPromptDialog dialog(title, prompt, m_parent);
    // The text already typed fills the field, selected, so typing replaces it.
    dialog.setKeyName(typed);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Gives the field's text as it stands, typed or captured, which may be empty.
    return dialog.keyName();
}

} // namespace ui
