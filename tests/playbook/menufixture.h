#pragma once

#include "../team/teamfixture.h"
#include "playbookfixture.h"

#include "lineups/lineupview.h"
#include "playbook/playbookmenu.h"
#include "playbook/playbookview.h"
#include "shell/mainmenu.h"

// The fixture team in a team window with its Line Up and Playbook tabs, the main window's
// playbook menus wired, the playbook "plays" in the launch folder holding `book` (a fixture
// file's name; none when empty), the Playbook tab shown.
struct MenuFixture {
    TestApp t;
    frmTeamsOpen *w = nullptr;
    PlaybookView *view = nullptr;

    explicit MenuFixture(const QString &book = QStringLiteral("viewbook.sit"), bool enter = true)
    {
        t.prompts().onFailure = [](const QString &what) { QFAIL(qPrintable(what)); };
        installLineupSubsystem(t.app());
        installPlaybookSubsystem(t.app(), PlaybookParts::ViewOnly);
        if (!book.isEmpty())
            copyPlaybookData(t.launchFolder(), book, QStringLiteral("plays.sit"));
        w = &putLions(t, {PlayerLine{QStringLiteral("Alpha Able"), QStringLiteral("1"), QString(),
                                     QStringLiteral("~~QB~7")}});
        view = dynamic_cast<PlaybookView *>(w->playbookView());
        installPlaybookMenus(t.app(), *view);
        if (enter)
            w->lblTabs_Click(3);
    }
    Mainmenu &main() { return t.app().mainmenu(); }
    QString launch(const QString &name) const { return t.launchFolder() + name; }
    QString path() const { return launch(QStringLiteral("plays.sit")); }
    QByteArray bytes() const { return readBytes(path()); }
    QStringList plays() const
    {
        QStringList names;
        for (int i = 0; i < view->Combo2[2]->ListCount(); ++i)
            names << view->Combo2[2]->List(i);
        return names;
    }
};
