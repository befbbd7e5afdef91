#pragma once

#include "platform/commandbutton.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/textbox.h"

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class App;
class QScrollArea;

// The permissions window: the program's first window, hidden while it runs start-up, and
// shown with instructions for making the launch folder writable when start-up fails (and
// whenever other code shows it later). Two panels of steps, one for the file manager and one
// for a terminal, are switched by the two labels at the top.
class frmVista : public QWidget {
    Q_OBJECT
public:
    // Created after start-up has run, the window shows its instructions at once.
    explicit frmVista(App &app);
    ~frmVista() override;

    Label Label1;
    Label Label7;
    // 0 and 1 the panels' headings, 2 and 3 the panel switches, 4 the support link.
    std::array<std::unique_ptr<Label>, 5> Label2;
    Label Label9;
    Label Label8;
    Panel pctWin7;
    Panel pctVista;
    // The "Open Program Folder" links of the two panels.
    std::array<std::unique_ptr<Label>, 2> Label4;
    std::unique_ptr<TextBox> Text2;
    std::unique_ptr<TextBox> Text1;
    std::unique_ptr<Label> Label3;
    CommandButton Command1;

    // Runs start-up under a trap when it has not run yet and closes the window; after a
    // failed start-up, or when start-up has run already, shows the instructions.
    void Form_Load();
    // Closes the window; ends the program when start-up never set the data folder.
    void Command1_Click();
    // 2 and 3 switch the panels, 4 opens the support page.
    void Label2_Click(int index);
    // Opens the instruction video.
    void Label3_Click();
    // Opens the launch folder in the file manager.
    void Label4_Click(int index);

    // Where the support page and the video are.
    static QString supportAddress() { return QStringLiteral("https://brindlecap.example/support"); }
    static QString videoAddress() { return QStringLiteral("https://brindlecap.example/support/folder-rights"); }

    void setVisible(bool visible) override;

private:
    void showInstructions();

    App &m_app;
    std::vector<std::unique_ptr<Label>> m_steps;
    // Set while the face scrolls inside a window cut to a small screen.
    QScrollArea *m_scroll = nullptr;
};
