/*
 * Builds and runs the main window: a fixed-size client area laid out from the layout tables, with
 * a start screen, a summary column, a key area and five section viewports whose pages scroll with
 * their bars. The constructor creates the menus and controls, hides the later-stage controls and
 * centres the window. The heavy section pages are built lazily: queued after the first paint, or
 * at once when a section or ready buy is chosen. Actions that can change the purchase go to
 * m_purchase or m_exports and are followed by refresh(), which copies the model's state back into
 * the labels, the check box and any built pages.
 */
#include "mainwindow.h"

#include "aboutbox.h"
#include "builders.h"
#include "classicstyle.h"
#include "export/buykey.h"
#include "export/exports.h"
#include "model/price.h"
#include "model/readybuys.h"
#include "pictures.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "prices.h"
#include "sectionpage.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <QStyle>
#include <QTextDocument>
#include <algorithm>

namespace ui {

namespace {

// The client area in twips, turned into pixels by toPixels; the window adds the menu bar's height
// to it.
constexpr int kClientWidth = 8460;
// The settings key of the box «Для обеих команд».
const QString kBothTeamsSetting = QStringLiteral("bothTeams");
constexpr int kClientHeight = 7020;

// A section's window onto its page. A wheel turn anywhere over it moves the
// scroll bar, as a turn over the bar itself does; the page follows the bar.
class SectionViewport : public QFrame
{
public:
    using QFrame::QFrame;
    // Set by createSections; while it is null, wheel turns over the viewport are only accepted.
    QScrollBar *scrollBar = nullptr;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        // Over the bar itself the bar has already had the turn, so it is not sent a second time.
        if (scrollBar && !scrollBar->underMouse())
            QCoreApplication::sendEvent(scrollBar, event);
        // Accepted either way, so the turn goes no further up to the client area.
        event->accept();
    }
};

} // namespace

// The order of the create calls matters: the check box must exist before the saved both-teams
// choice is applied to the model and shown in it, and refresh at the end needs every summary and
// key label.
MainWindow::MainWindow(const Services &services)
    : m_services(services)
    , m_exports({ services.dialogs, services.clipboard, services.files, services.keyPrompt,
          services.gameLocator, services.gameFiles, services.settings, services.gamePrompts })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvane"));
    setWindowIcon(programIcon());
    // A fixed border with a caption only: no system menu, no minimise,
    // maximise or close button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::MSWindowsFixedSizeDialogHint);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(toPixels({ 0, 0, kClientWidth, kClientHeight }).size());
    // Black, as the classic scheme's button-text colour; the controls keep
    // the desktop's own colours.
    QPalette background = client->palette();
    background.setColor(QPalette::Window, Qt::black);
    client->setPalette(background);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    createMenus();
    createStartScreen(client);
    createSummary(client);
    m_purchase.setBothTeams(m_services.settings.value(kBothTeamsSetting).toBool());
    m_bothTeams->setChecked(m_purchase.selection().bothTeams);
    createKeyArea(client);
    createSections(client);

    // Start-up: the controls of later stages hide, the summary shows the
    // model's start state (taken when the model was made), and the viewports
    // hide. The quantity group follows the model from the moment its page
    // exists.
    for (QWidget *later : std::initializer_list<QWidget *>{ m_keyCaption, m_summaryHeading, m_total,
             m_otherTeam, m_bothTeams, m_keyHint, m_keyButton })
        later->hide();
    // No page exists yet, so this fills only the summary, total, other-team and key labels.
    refresh();
    for (const SectionWidgets &section : m_sections)
        section.viewport->hide();

    // The window is the client plus the menu bar, fixed; with no primary screen it keeps its
    // default position.
    setFixedSize(client->width(), client->height() + menuBar()->sizeHint().height());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() = default;

void MainWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("Файл"));
    file->setObjectName(QStringLiteral("file"));
    // The menus come in this order: file, ready buys, then "?".
    QAction *create = file->addAction(QStringLiteral("Создать  bind "));
    create->setObjectName(QStringLiteral("create"));
    connect(create, &QAction::triggered, this, &MainWindow::copyBindToClipboard);
    QAction *save = file->addAction(QStringLiteral("Сохранить в  txt"));
    save->setObjectName(QStringLiteral("save"));
    connect(save, &QAction::triggered, this, &MainWindow::saveBindToFile);
    QAction *game = file->addAction(QStringLiteral("Записать в игру"));
    game->setObjectName(QStringLiteral("game"));
    connect(game, &QAction::triggered, this, &MainWindow::writeBindToGame);
    QAction *gameBinds = file->addAction(QStringLiteral("Бинды в игре…"));
    gameBinds->setObjectName(QStringLiteral("gamebinds"));
    connect(gameBinds, &QAction::triggered, this, &MainWindow::manageGameBinds);
    file->addSeparator()->setObjectName(QStringLiteral("gb"));
    QAction *exit = file->addAction(QStringLiteral("Выход"));
    exit->setObjectName(QStringLiteral("exit"));
    connect(exit, &QAction::triggered, this, &MainWindow::exitProgram);

    createReadyBuysMenu();

    QMenu *help = menuBar()->addMenu(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("ab"));
    QAction *about = help->addAction(QStringLiteral("О программе"));
    about->setObjectName(QStringLiteral("ab1"));
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::createReadyBuysMenu()
{
    QMenu *buys = menuBar()->addMenu(QStringLiteral("Закупки"));
    buys->setObjectName(QStringLiteral("buys"));
    buys->setToolTipsVisible(true);
    // Entries are named buy1, buy2, … after their index; the lambda captures i by value, so each
    // entry chooses its own ready buy.
    for (std::size_t i = 0; i < model::kReadyBuys.size(); ++i) {
        const model::ReadyBuy &buy = model::kReadyBuys[i];
        // The prices stand in the menu's right column, where shortcuts would.
        QAction *entry = buys->addAction(buy.title.toString() + u'\t' + readyBuyPrices(buy));
        entry->setObjectName(QStringLiteral("buy%1").arg(i + 1));
        entry->setToolTip(QStringLiteral("<p>%1</p>").arg(buy.advice));
        connect(entry, &QAction::triggered, this, [this, i] { chooseReadyBuy(int(i)); });
    }
}

void MainWindow::createStartScreen(QWidget *client)
{
    auto *icon = new QLabel(client);
    place(icon, kStartIcon, kStartIconBox);
    // The program icon is drawn at the size place() gave the label.
    icon->setPixmap(windowIcon().pixmap(icon->size()));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (const LabelRow &row : kStartLabels)
        makeLabel(client, row);
}

void MainWindow::createSummary(QWidget *client)
{
    m_summaryHeading = makeLabel(client, kSummaryHeading);
    m_total = makeLabel(client, kSummaryTotal);
    m_total->setWordWrap(false);
    m_total->setToolTip(totalTip());
    m_otherTeam = makeLabel(client, kOtherTeamLine);
    m_otherTeam->setWordWrap(false);

    m_bothTeams = new QCheckBox(kBothTeamsBox.caption.toString(), client);
    place(m_bothTeams, kBothTeamsBox.name, kBothTeamsBox.box);
    m_bothTeams->setFont(makeFont(kBothTeamsBox.font));
    setColours(m_bothTeams, kBothTeamsBox.textColour, opaque(0x000000));
    m_bothTeams->setToolTip(
        QStringLiteral("<p>Бинд покупает и то, что другая команда берёт вместо ваших "
                       "пистолета и основного оружия. Игра молча отказывает команде в чужом "
                       "оружии и денег за него не берёт, так что одна клавиша служит за обе "
                       "стороны.</p>"));
    connect(m_bothTeams, &QCheckBox::clicked, this, &MainWindow::setBothTeams);
    // Label i shows summary.captions[i] in refresh, so this array's order must follow the model's
    // summary lines.
    for (std::size_t i = 0; i < kSummaryLabels.size(); ++i) {
        const SummaryRow &row = kSummaryLabels[i];
        m_summary[i] = makeLabel(
            client, { row.name, QStringView(), row.box, kSummaryColour, kNoColour, kSummaryFont });
        m_summary[i]->setWordWrap(false);
    }
}

void MainWindow::createKeyArea(QWidget *client)
{
    m_keyButton = new QPushButton(kKeyButtonCaption.toString(), client);
    place(m_keyButton, kKeyButton, kKeyButtonBox);
    m_keyButton->setFont(makeFont(kSummaryFont));
    connect(m_keyButton, &QPushButton::clicked, this, &MainWindow::promptBuyKey);

    m_keyCaption = makeLabel(client, kKeyCaption);
    m_keyLabel = makeLabel(client, kKeyLabel);
    m_keyLabel->setWordWrap(false);
    m_keyHint = makeLabel(client, kKeyHint);
}

void MainWindow::createSections(QWidget *client)
{
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        const SectionRow &row = kSections[i];
        SectionWidgets &section = m_sections[i];
        // The row lives in the constexpr table, so the pointer stays valid for the window's life.
        section.row = &row;

        auto *button = new QPushButton(row.caption.toString(), client);
        place(button, row.button, row.buttonBox);
        // The lambda holds a reference to the table row; the one below holds a reference into
        // m_sections, which lives as long as the window.
        connect(button, &QPushButton::clicked, this, [this, &row] { showSection(row.section); });

        // Viewports come after the start screen, so that they lie above it.
        auto *viewport = new SectionViewport(client);
        place(viewport, row.viewport, kViewportBox);
        setColours(viewport, opaque(0x000000), opaque(0x000000));
        section.viewport = viewport;

        section.scrollBar = new QScrollBar(Qt::Vertical, viewport);
        setClassicLook(section.scrollBar);
        place(section.scrollBar, row.scrollBar, kScrollBarBox);
        // Each bar step is worth the row's factor in twips: the weapons bar at 9350 with factor 8
        // moves its page up 74800 twips.
        section.scrollBar->setRange(0, row.scrollMaximum);
        section.scrollBar->setSingleStep(kSmallChange);
        section.scrollBar->setPageStep(kLargeChange);
        viewport->scrollBar = section.scrollBar;
        // The page follows its scroll bar whenever the bar's value changes,
        // however it was moved.
        connect(section.scrollBar, &QScrollBar::valueChanged, this,
            [this, &section] { scrollTick(section); });
    }
}

// A one-shot flag: only the first paint queues the build, and the queued call runs after that
// paint has returned.
bool MainWindow::event(QEvent *event)
{
    // The pages are the bulk of the window but none of them shows before a
    // section is opened: they are built as soon as the first frame is out.
    if (event->type() == QEvent::Paint && !m_pagesRequested) {
        m_pagesRequested = true;
        QMetaObject::invokeMethod(this, &MainWindow::buildPages, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

// Pages are built all together, so the first one's presence stands for all; when showSection or
// chooseReadyBuy builds them first, the queued call later returns here.
void MainWindow::buildPages()
{
    if (m_sections.front().page)
        return;
    for (SectionWidgets &section : m_sections) {
        section.page = new SectionPage(*section.row, section.viewport);
        // The page and the bar are both children of the viewport; this keeps the bar drawn above
        // the page.
        section.page->stackUnder(section.scrollBar);
        connect(section.page, &SectionPage::optionClicked, this, &MainWindow::optionClicked);
        connect(section.page, &SectionPage::checkClicked, this, &MainWindow::checkClicked);
        connect(
            section.page, &SectionPage::flashbangsClicked, this, &MainWindow::flashbangsClicked);
        // Places the new page at its bar's current value.
        scrollTick(section);
        section.page->show();
    }
    // Run again now that pages exist, so they show the current selection.
    refresh();
}

void MainWindow::showSection(Section shown)
{
    buildPages();
    const auto &target = *std::find_if(m_sections.begin(), m_sections.end(),
        [shown](const auto &s) { return s.row->section == shown; });
    for (const SectionWidgets &other : m_sections) {
        if (&other != &target)
            other.viewport->hide();
    }
    // setValue emits nothing when the value is already 0, so the page is also moved to the top
    // explicitly below.
    target.scrollBar->setValue(0);
    target.viewport->setGeometry(toPixels(kViewportBox));
    target.page->move(px(kPanelLeft), 0);
    target.viewport->show();
    // Lifts the viewport above the start screen and the other viewports.
    target.viewport->raise();
    revealSummary();
}

void MainWindow::revealSummary()
{
    for (QWidget *widget : std::initializer_list<QWidget *>{
             m_keyHint, m_summaryHeading, m_total, m_otherTeam, m_bothTeams, m_keyButton })
        widget->show();
}

void MainWindow::chooseReadyBuy(int index)
{
    buildPages();
    m_purchase.choose(model::kReadyBuys.at(index));
    // After a ready buy the saved setting is on; the check box shows whatever the model's
    // selection holds after refresh.
    m_services.settings.setValue(kBothTeamsSetting, true);
    revealSummary();
    refresh();
}

void MainWindow::setBothTeams(bool on)
{
    m_purchase.setBothTeams(on);
    m_services.settings.setValue(kBothTeamsSetting, on);
    refresh();
}

void MainWindow::scrollTick(const SectionWidgets &section)
{
    // 32-bit arithmetic: the weapons page goes down to -74800 twips.
    if (!section.page)
        return;
    // Example: the pistols page (factor 10) with its bar at 100 sits at -1000 twips, converted to
    // pixels by px.
    const int offset = -section.row->factor * section.scrollBar->value();
    section.page->move(section.page->x(), px(offset));
}

// The pages name only items of the table, so the model takes every click;
// a refusal means a page and the table disagree.
void MainWindow::optionClicked(const QString &item)
{
    const bool taken = m_purchase.selectOption(item);
    // Q_ASSERT_X acts only in debug builds; in release a refusal is ignored and refresh shows the
    // model's unchanged state.
    Q_ASSERT_X(taken, "optionClicked", qPrintable(item));
    refresh();
}

void MainWindow::checkClicked(const QString &item, bool ticked)
{
    // The page's bool maps to the model's two check states, Ticked and Clear.
    const bool taken =
        m_purchase.setCheck(item, ticked ? model::CheckState::Ticked : model::CheckState::Clear);
    Q_ASSERT_X(taken, "checkClicked", qPrintable(item));
    refresh();
}

void MainWindow::flashbangsClicked(int count)
{
    const bool taken = m_purchase.selectFlashbangs(count);
    Q_ASSERT_X(taken, "flashbangsClicked", qPrintable(QString::number(count)));
    refresh();
}

void MainWindow::refresh()
{
    const model::PurchaseSummary summary = m_purchase.summary();
    for (std::size_t i = 0; i < m_summary.size(); ++i)
        m_summary[i]->setText(summary.captions[i]);
    m_total->setText(totalCaption(m_purchase.selection()));
    m_otherTeam->setText(otherTeamCaption(m_purchase.selection()));
    m_bothTeams->setChecked(m_purchase.selection().bothTeams);
    for (const SectionWidgets &section : m_sections) {
        if (section.page)
            section.page->showSelection(m_purchase);
    }

    // The key area: its caption shows from the first key on.
    const QString &key = m_purchase.selection().key;
    // Shown from the first key on and never hidden again here, even if the key is later empty.
    if (!key.isEmpty())
        m_keyCaption->show();
    m_keyLabel->setText(key);
    // The label is narrow: a longer name shows whole on hover, as typed, never
    // as markup.
    const bool fits =
        m_keyLabel->fontMetrics().horizontalAdvance(key) <= m_keyLabel->contentsRect().width();
    // A tooltip that looks like rich text is escaped, with spaces kept, so odd key names show as
    // typed.
    const QString whole =
        Qt::mightBeRichText(key) ? Qt::convertFromPlainText(key, Qt::WhiteSpacePre) : key;
    // An empty tooltip removes it when the name fits the label.
    m_keyLabel->setToolTip(fits ? QString() : whole);
}

void MainWindow::promptBuyKey()
{
    // Refreshed afterwards so the key label and summary show whatever the export helper stored.
    m_exports.assignKey(m_purchase);
    refresh();
}

void MainWindow::copyBindToClipboard()
{
    m_exports.copyBind(m_purchase);
    refresh();
}

void MainWindow::saveBindToFile()
{
    m_exports.saveFile(m_purchase);
    refresh();
}

void MainWindow::writeBindToGame()
{
    m_exports.writeToGame(m_purchase);
    refresh();
}

void MainWindow::manageGameBinds()
{
    // No refresh here: the call is not given the purchase.
    m_exports.manageGameBinds();
}

void MainWindow::showAbout()
{
    // The box is made once and reused; raise and activate bring it forward when it is already
    // open.
    if (!m_about)
        m_about = new AboutBox(m_services.shell, this);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void MainWindow::exitProgram()
{
    // The about box is closed first so it does not outlive the quit request.
    if (m_about)
        m_about->close();
    m_services.shell.quit();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The window manager's close command does what "Выход" does.
    event->accept();
    // Accepted, then handed to exitProgram, so the about box closes and the shell is asked to
    // quit.
    exitProgram();
}

} // namespace ui
