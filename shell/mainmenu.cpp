#include "shell/mainmenu.h"

#include "shell/app.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

Mainmenu::Mainmenu(App &app) : QMainWindow(nullptr), m_app(app), m_mdi(new QMdiArea(this))
{
    setWindowTitle(Prompts::programName());
    setCentralWidget(m_mdi);
    m_mdi->setBackground(QColor(128, 128, 128));

    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("E&xit"), this, &Mainmenu::menuExit_Click);

    resize(800, 600);
}

QMdiSubWindow *Mainmenu::addChild(QWidget *child)
{
    QMdiSubWindow *sub = m_mdi->addSubWindow(child);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    return sub;
}

void Mainmenu::menuExit_Click()
{
    close();
}
