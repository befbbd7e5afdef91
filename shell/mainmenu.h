#pragma once

#include <QMainWindow>

class App;
class QMdiArea;
class QMdiSubWindow;

// The frame window: menus, the ribbon, the status lines and the area for child windows.
class Mainmenu : public QMainWindow {
    Q_OBJECT
public:
    explicit Mainmenu(App &app);

    QMdiArea *mdiArea() const { return m_mdi; }
    // Puts a working window into the frame as a child window.
    QMdiSubWindow *addChild(QWidget *child);

    void menuExit_Click();

private:
    App &m_app;
    QMdiArea *m_mdi;
};
