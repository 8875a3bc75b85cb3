// The program's window: menu, section buttons, start screen, the five
// scrolling pages of the guide, the purchase summary and the key area.
//
// The window owns the purchase model and forwards every click and command to
// it, then redraws from what the model holds, in one place; it never keeps
// purchase state of its own. Exports go through export/, the desktop through the
// platform services it is given.
#pragma once

#include "export/exports.h"
#include "layout.h"
#include "model/purchase.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace platform {
class Clipboard;
class Dialogs;
class GameFiles;
class GameLocator;
class Settings;
class Shell;
class TextFiles;
} // namespace platform

namespace ui {

class AboutBox;
class SectionPage;

struct Services
{
    platform::Dialogs &dialogs;
    platform::Clipboard &clipboard;
    platform::TextFiles &files;
    platform::Shell &shell;
    exporting::KeyPrompt &keyPrompt;
    platform::Settings &settings;
    platform::GameLocator &gameLocator;
    platform::GameFiles &gameFiles;
    exporting::GamePrompts &gamePrompts;
};

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(const Services &services);
    ~MainWindow() override;

    const model::Purchase &purchase() const { return m_purchase; }

    // Builds the five pages now, if the first frame has not done so yet.
    void buildPages();
    void showSection(Section section);
    void promptBuyKey();
    void copyBindToClipboard();
    void saveBindToFile();
    void writeBindToGame();
    void manageGameBinds();
    void showAbout();
    // The menu «Закупки»: the ready-made buy at this place of the table.
    void chooseReadyBuy(int index);
    void setBothTeams(bool on);
    void exitProgram();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct SectionWidgets
    {
        const SectionRow *row = nullptr;
        QWidget *viewport = nullptr;
        QScrollBar *scrollBar = nullptr;
        SectionPage *page = nullptr;
    };

    void createMenus();
    void createReadyBuysMenu();
    void createStartScreen(QWidget *client);
    void createSummary(QWidget *client);
    void createKeyArea(QWidget *client);
    void createSections(QWidget *client);
    // Shows the summary column and the key area, hidden until the first
    // section or ready-made buy.
    void revealSummary();

    void scrollTick(const SectionWidgets &section);
    void optionClicked(const QString &item);
    void checkClicked(const QString &item, bool ticked);
    void flashbangsClicked(int count);
    // Shows what the purchase holds now: the summary, the total, the
    // flashbang quantity group and the key area.
    void refresh();

    Services m_services;
    exporting::Exports m_exports;
    model::Purchase m_purchase;

    std::array<SectionWidgets, kSections.size()> m_sections;
    std::array<QLabel *, model::kSummaryLineCount> m_summary{};
    QLabel *m_summaryHeading = nullptr;
    QLabel *m_total = nullptr;
    QLabel *m_otherTeam = nullptr;
    QCheckBox *m_bothTeams = nullptr;
    QPushButton *m_keyButton = nullptr;
    QLabel *m_keyCaption = nullptr;
    QLabel *m_keyLabel = nullptr;
    QLabel *m_keyHint = nullptr;
    QPointer<AboutBox> m_about;
    bool m_pagesRequested = false;
};

} // namespace ui
