/*
 * Builds the desktop dialogs behind the game-export prompts. QtGamePrompts answers each prompt by
 * making a modal dialog over the stored window, running exec() and turning the outcome into the
 * prompt's return value. GameChoiceDialog lists the found folders with native separators and
 * reports its current row. GameBindsDialog shows the written lines; on removal it hands the
 * selected row to the RemoveRow callback and redisplays the lines that callback returns. The
 * folder prompt is a QFileDialog limited to directories, with its texts set to the program's
 * language.
 */
#include "gamedialogs.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace ui {

namespace {

// A list as tall and as wide as its lines, within reason: a long path shows
// whole, and whole on hover where it does not fit.
QListWidget *fittedList(const QString &name, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    // AdjustToContents makes the list's size hint follow its items, so the dialog widens for a
    // long path; the two maxima stop that growth at 900 by 320 pixels, past which the list
    // scrolls.
    list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    list->setMaximumWidth(900);
    list->setMaximumHeight(320);
    return list;
}

QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Plain text, so any markup-like characters in a path or message show as they are.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

GameChoiceDialog::GameChoiceDialog(const QStringList &folders, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Выбор копии игры"));
    setMinimumWidth(480);

    m_list = fittedList(QStringLiteral("games"), this);
    for (const QString &folder : folders) {
        auto *item = new QListWidgetItem(QDir::toNativeSeparators(folder), m_list);
        item->setToolTip(item->text());
    }
    // The first copy starts selected, so the default button picks it at once; with no folders
    // there is no row 0, the current row stays -1, and chooseGame reports no choice.
    m_list->setCurrentRow(0);
    // Activating an item, by double click or Enter, accepts just as the default button does.
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *choose =
        buttons->addButton(QStringLiteral("Выбрать"), QDialogButtonBox::AcceptRole);
    choose->setObjectName(QStringLiteral("choose"));
    choose->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *column = new QVBoxLayout(this);
    column->addWidget(wrappedLabel(QStringLiteral("На этом компьютере несколько копий "
                                                  "Counter-Strike: Source. Выберите ту, в "
                                                  "которую вы играете:"),
        this));
    column->addWidget(m_list);
    column->addWidget(buttons);
}

int GameChoiceDialog::chosenRow() const
{
    return m_list->currentRow();
}

GameBindsDialog::GameBindsDialog(const QString &path, const QStringList &lines,
    exporting::GamePrompts::RemoveRow remove, QWidget *parent)
    : QDialog(parent)
    , m_remove(std::move(remove))
{
    setWindowTitle(QStringLiteral("Бинды в игре"));
    setMinimumWidth(480);

    m_list = fittedList(QStringLiteral("binds"), this);
    // Every change of selection, including to none once the list is emptied, passes through
    // updateButtons.
    connect(m_list, &QListWidget::currentRowChanged, this, &GameBindsDialog::updateButtons);

    m_empty = wrappedLabel(QStringLiteral("Биндов Quorvane в этом файле больше нет."), this);
    m_empty->setObjectName(QStringLiteral("noBinds"));

    auto *buttons = new QDialogButtonBox(this);
    m_removeButton = buttons->addButton(QStringLiteral("Удалить"), QDialogButtonBox::ActionRole);
    m_removeButton->setObjectName(QStringLiteral("remove"));
    connect(m_removeButton, &QPushButton::clicked, this, &GameBindsDialog::removeSelected);
    QPushButton *close =
        buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *column = new QVBoxLayout(this);
    column->addWidget(wrappedLabel(QStringLiteral("Бинды, которые Quorvane записал в файл\n"
                                                  "«%1».\nИгра выполняет их при каждом запуске.")
                                       .arg(QDir::toNativeSeparators(path)),
        this));
    column->addWidget(m_list);
    column->addWidget(m_empty);
    column->addWidget(buttons);
    // Called only after every widget exists, since showLines touches the list, the empty notice
    // and the remove button.
    showLines(lines, 0);
}

void GameBindsDialog::showLines(const QStringList &lines, int selectedRow)
{
    m_list->clear();
    m_list->addItems(lines);
    // qMin keeps the selection inside the new list: removing row 4 of five lines leaves four, and
    // row 3 is selected; with no lines left the row is -1, nothing is selected and the remove
    // button is disabled.
    m_list->setCurrentRow(qMin(selectedRow, int(lines.size()) - 1));
    m_empty->setVisible(lines.isEmpty());
    updateButtons();
}

void GameBindsDialog::updateButtons()
{
    m_removeButton->setEnabled(m_list->currentRow() >= 0);
}

void GameBindsDialog::removeSelected()
{
    const int row = m_list->currentRow();
    // Nothing happens without a selection or when the callback is empty.
    if (row < 0 || !m_remove)
        return;
    // The next line takes the removed one's place, ready for another «Удалить».
    showLines(m_remove(row), row);
}

std::optional<int> QtGamePrompts::chooseGame(const QStringList &folders)
{
    GameChoiceDialog dialog(folders, m_parent);
    // Cancelling, closing the window, or accepting with nothing selected all give no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.chosenRow() < 0)
        return std::nullopt;
    return dialog.chosenRow();
}

QString QtGamePrompts::askGameFolder(const QString &start)
{
    QFileDialog dialog(m_parent, QStringLiteral("Папка игры"), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // The desktop's own dialog speaks the desktop's language; Qt's, where
    // there is no other, speaks the program's.
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Папка игры:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Показывать:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Выбрать"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
    // A cancelled dialog, or one that returns no selection, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void QtGamePrompts::showBinds(
    const QString &path, const QStringList &lines, const RemoveRow &remove)
{
    // exec blocks until the dialog closes; removals happen through the callback while it is open,
    // and nothing is returned.
    GameBindsDialog dialog(path, lines, remove, m_parent);
    dialog.exec();
}

} // namespace ui
