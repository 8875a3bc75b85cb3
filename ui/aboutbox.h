#pragma once

#include <QDialog>
#include <QUrl>

namespace platform {
class Shell;
}

namespace ui {

// The feedback address, shown as a link in the About box.
QString feedbackAddress();
// The mail URL that the link hands to the desktop: the address with a
// pre-filled subject, percent-encoded so that every mail program gets the
// subject intact.
QUrl feedbackUrl();

// The About box: the program's name, a credit line and the feedback link.
// It does not block the main window; the main window keeps at most one.
// Escape closes it; the link takes the keyboard focus with Tab and opens
// with Return or Space.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    AboutBox(platform::Shell &shell, QWidget *owner);

private:
    void openFeedbackMail();
    // Where no mail program opens, the player can still write: the address
    // is shown in a box of its own, ready to be selected and copied.
    void showAddressToCopy();

    platform::Shell &m_shell;
};

} // namespace ui
