#include "keyprompt.h"

#include "model/keypress.h"
#include "platform/keyboard.h"

#include <QApplication>
#include <QBoxLayout>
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
    static const QRegularExpression spaceRun(QStringLiteral(" {2,}"));
    QString lines = prompt;
    lines.replace(spaceRun, QStringLiteral("\n"));
    return lines.trimmed();
}

model::KeyPress keyPress(const QKeyEvent &event)
{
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

    m_okButton = new QPushButton(QStringLiteral("ОК"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    auto *cancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *listenRow = new QHBoxLayout;
    listenRow->addWidget(m_listenButton);
    listenRow->addWidget(m_status, 1);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_okButton);
    buttonRow->addWidget(cancelButton);
    auto *column = new QVBoxLayout(this);
    column->addWidget(text);
    column->addWidget(m_field);
    column->addLayout(listenRow);
    column->addLayout(buttonRow);

    // From the field, Tab reaches the listening button first.
    setTabOrder(m_field, m_listenButton);
    setTabOrder(m_listenButton, m_okButton);
    setTabOrder(m_okButton, cancelButton);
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

void KeyPromptDialog::startListening()
{
    if (m_listening)
        return;
    m_listening = true;
    m_status->setText(QStringLiteral("Нажми клавишу или кнопку мыши…"));
}

void KeyPromptDialog::stopListening()
{
    m_listening = false;
    m_status->clear();
}

void KeyPromptDialog::take(const QString &name)
{
    if (name.isEmpty()) {
        m_status->setText(QStringLiteral("У этой клавиши нет названия в игре. Нажми другую…"));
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
            m_swallowRelease = event->type() != QEvent::MouseButtonRelease;
            return true;
        }
        break;
    default:
        break;
    }
    if (!m_listening)
        return false;

    switch (event->type()) {
    case QEvent::ShortcutOverride:
        event->accept();
        return true;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString name = model::pressedKeyName(keyPress(*key));
        // Escape leaves the field as it was.
        if (key->key() == Qt::Key_Escape || name == u"ESCAPE")
            stopListening();
        else
            take(name);
        return true;
    }
    case QEvent::KeyRelease:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const QString name = model::mouseButtonName(static_cast<QMouseEvent *>(event)->button());
        take(name);
        m_swallowRelease = !name.isEmpty();
        return true;
    }
    case QEvent::MouseButtonRelease:
        return true;
    case QEvent::Wheel:
        if (const int turn = static_cast<QWheelEvent *>(event)->angleDelta().y(); turn != 0)
            take(model::wheelName(turn));
        return true;
    default:
        return false;
    }
}

std::optional<QString> QtKeyPrompt::askKey(const QString &title, const QString &prompt)
{
    KeyPromptDialog dialog(title, prompt, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.keyName();
}

} // namespace ui
