#pragma once

#include <QUrl>
#include <QWidget>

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
class AboutBox : public QWidget
{
    Q_OBJECT

public:
    AboutBox(platform::Shell &shell, QWidget *owner);

private:
    void openFeedbackMail();

    platform::Shell &m_shell;
};

} // namespace ui
