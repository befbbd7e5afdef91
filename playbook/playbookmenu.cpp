// The main window's playbook file commands (File > Playbook) and the Line Up menu's field views
// and view options, acting on the open team window's Playbook view.

#include "playbook/playbookmenu.h"

#include "platform/filenames.h"
#include "platform/menuitem.h"
#include "platform/runerror.h"
#include "playbook/playbookfiles.h"
#include "playbook/playbookview.h"
#include "playbook/playedits.h"
#include "playbook/playexport.h"
#include "shell/app.h"
#include "shell/filechooser.h"
#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/teamstate.h"

#include <QMdiSubWindow>

#include <optional>

namespace {

// The menus are wired once per App, whatever the number of team windows opened.
struct PlaybookMenus {
    bool wired = false;
};

const QString NoPlayNumberLeft = QStringLiteral(
    "This playbook file holds play number 32767, the highest there is.  No play can be added to it.");

frmTeamsOpen &windowOf(PlaybookView &view)
{
    return *static_cast<frmTeamsOpen *>(view.parent());
}

PlaybookView *playbookViewOf(frmTeamsOpen *window)
{
    return window ? dynamic_cast<PlaybookView *>(window->playbookView()) : nullptr;
}

// What one file command works on.
struct FileCommand {
    App &app;
    frmTeamsOpen &window;
    PlaybookView &view;

    Prompts &prompts() const { return app.prompts(); }
    QString launchFolder() const { return app.record<ShellState>().LaunchFolder; }
    // The file a typed name (a path without extension) stands for, with `extension`.
    QString fileOf(const QString &name, const QString &extension) const
    {
        return playbookPathIn(name, launchFolder()) + extension;
    }
    void setStatus(const QString &text) const { window.lblStatusLine.setCaption(text); }
    void refreshCaption() const
    {
        const QString caption =
            QStringLiteral("Current Playbook File: ") + view.playbookFile() + QStringLiteral(".sit");
        window.setWindowTitle(caption);
        if (QMdiSubWindow *sub = window.subWindow())
            sub->setWindowTitle(caption);
    }
    // The new current playbook file, by the name as entered.
    void switchTo(const QString &name) const
    {
        window.lblPlenk[1]->setTag(name);
        app.record<ShellState>().PlaybookName = name;
    }
    bool askOverwrite(const QString &path, const QString &shownName, const QString &kind) const
    {
        if (!playbookFileExists(path))
            return true;
        return prompts().msgBox(QStringLiteral("Ok to overwrite the existing ") + kind + QStringLiteral(" file ") +
                                    shownName + QStringLiteral(" ?"),
                                Mb::YesNoCancel) == Answer::Yes;
    }
    // A full disk or a folder that cannot be written is said as such: sent to check the name,
    // the user went on trying other names.
    void creatingFailed(const QString &name, const FileStatus &status) const
    {
        if (!status.ok() && status.number != RunError::BadFileName) {
            ReportRunError(app, status.number);
            return;
        }
        prompts().msgBox(QStringLiteral("There was a problem creating your Playbook File ") + name +
                         QStringLiteral(".  Please check the filename and try again."));
    }
    void rewriteBeforeLeaving() const
    {
        if (view.Combo2[2]->ListCount() > 1)
            view.SavePlaybookFile();
    }
};

struct ChosenFile {
    QString path;     // folder and name
    QString fileName; // as chosen, without folder
};

// The program's open dialog, starting in its default folder; the team's file name stays what it
// was whatever the dialog does.
std::optional<ChosenFile> chooseFile(App &app, const QString &pattern, const QString &title)
{
    ShellState &shell = app.record<ShellState>();
    TeamState &team = app.record<TeamState>();
    const QString teamFileName = team.TeamFileName;
    shell.WorkFolder.clear();
    FileChooserRequest request;
    request.Pattern = pattern;
    request.Title = title;
    request.ButtonColor = shell.ColorOption2;
    request.FolderIsWorkFolder = true;
    ShowOpenDialog(app, request);
    team.TeamFileName = teamFileName;
    if (request.Cancelled != 0 || request.FileName.isEmpty())
        return std::nullopt;
    return ChosenFile{FileNames::join(shell.WorkFolder, request.FileName), request.FileName};
}

void openCommand(const FileCommand &c)
{
    c.setStatus(QStringLiteral("Select a play file to view/edit in the play Editor"));
    const std::optional<ChosenFile> chosen =
        chooseFile(c.app, QStringLiteral("*.sit"), QStringLiteral("Open a Playbook File"));
    if (!chosen)
        return;
    const QString name = cutPlaybookName(chosen->path);
    if (name.isEmpty())
        return;
    // A file that is there but cannot be read is reported, and the current file stays.
    const QString path = c.fileOf(name, QStringLiteral(".sit"));
    if (playbookFileExists(path)) {
        const PlayListRead read = readPlayList(path);
        if (read.outcome == PlayListOutcome::Unreadable) {
            c.prompts().msgBox(QStringLiteral("The playbook file ") + name + QStringLiteral(".sit cannot be read.\r") +
                               read.status.text);
            return;
        }
    }
    c.rewriteBeforeLeaving();
    c.window.lblPlenk[1]->setTag(name);
    // It sets the playbook name for a file of the Playbook kind, and offers to make a missing one.
    c.view.LoadPlaybookFile();
    c.refreshCaption();
}

void saveAsCommand(const FileCommand &c)
{
    const QString name =
        cutPlaybookName(c.prompts().inputBox(QStringLiteral("Enter a new filename (up to 8 characters)"),
                                             QStringLiteral("Save Playbook File As"), c.view.playbookFile()));
    if (name.isEmpty()) {
        c.refreshCaption();
        return;
    }
    const QString to = c.fileOf(name, QStringLiteral(".sit"));
    if (!c.askOverwrite(to, name + QStringLiteral(".sit"), QStringLiteral("Playbook")))
        return;
    // The current file under any spelling: copying it onto itself would empty it.
    if (isSameFile(to, c.view.playbookPath()))
        return;
    const QString title =
        c.prompts().inputBox(QStringLiteral("Enter a title for your Playbook file"), QStringLiteral("Title"));
    const PlaybookCopy copy = savePlaybookAs(c.view.playbookPath(), to, title);
    if (copy.outcome != PlaybookCopyOutcome::Written) {
        c.creatingFailed(name, copy.status);
        return;
    }
    c.view.lblPlenk2->setCaption(title);
    // The lists already show the plays the new file holds.
    c.switchTo(name);
    c.refreshCaption();
}

void newCommand(const FileCommand &c)
{
    QString name;
    for (;;) {
        name = cutPlaybookName(c.prompts().inputBox(QStringLiteral("Enter a new filename (up to 8 characters)"),
                                                    QStringLiteral("Create a New Playbook File"),
                                                    c.view.playbookFile()));
        if (name.isEmpty()) {
            c.refreshCaption();
            return;
        }
        const QString part = fileNamePart(name);
        if (part.size() <= 8)
            break;
        c.prompts().msgBox(QStringLiteral("Please limit your file names to 8 characters or less"), Mb::OK, part);
    }
    const QString to = c.fileOf(name, QStringLiteral(".sit"));
    if (!c.askOverwrite(to, name + QStringLiteral(".sit"), QStringLiteral("Playbook")))
        return;
    if (isSameFile(to, c.view.playbookPath()))
        return;
    const QString title = c.prompts().inputBox(QStringLiteral("Enter a title for your Playbook file"),
                                               QStringLiteral("Title"), c.view.title());
    // The file being left is rewritten first, under its own title.
    c.rewriteBeforeLeaving();
    const PlaybookCopy made = newPlaybookFile(c.view.playbookPath(), to, title);
    if (made.outcome != PlaybookCopyOutcome::Written) {
        c.creatingFailed(name, made.status);
        return;
    }
    c.view.lblPlenk2->setCaption(title);
    c.switchTo(name);
    c.view.LoadPlaybookFile();
    c.refreshCaption();
}

void exportCommand(const FileCommand &c)
{
    ComboBox &plays = *c.view.Combo2[2];
    // Without a play there is nothing to write.
    if (plays.ListIndex() < 0) {
        c.prompts().msgBox(QStringLiteral("Press <NEW> first to create your first play"));
        return;
    }
    const QString name = cutPlaybookName(
        c.prompts().inputBox(QStringLiteral("Enter a filename (up to 8 characters) for play"),
                             QStringLiteral("Export Play: ") + plays.Text(), c.app.record<TeamState>().DataFolder));
    if (name.isEmpty())
        return;
    const QString to = c.fileOf(name, QStringLiteral(".ply"));
    if (!c.askOverwrite(to, name + QStringLiteral(".ply"), QStringLiteral("Play")))
        return;
    if (isSameFile(to, c.fileOf(c.view.playbookFile(), QStringLiteral(".ply"))))
        return;
    const QString title =
        c.prompts().inputBox(QStringLiteral("Enter a title for your Play"), QStringLiteral("Title"), plays.Text());
    const int playNumber = plays.ItemData(plays.ListIndex());
    if (const FileStatus exported = exportPlay(c.view.playbookPath(), to, title, playNumber); !exported.ok())
        c.creatingFailed(name, exported);
}

void importCommand(const FileCommand &c)
{
    // Play numbers are 16-bit: the next one would wrap.
    if (!nextPlayNumber(c.view.highestPlayNumber())) {
        c.prompts().msgBox(NoPlayNumberLeft);
        return;
    }
    c.setStatus(QStringLiteral("Select a play file import into the current playbook"));
    const std::optional<ChosenFile> chosen =
        chooseFile(c.app, QStringLiteral("*.ply"), QStringLiteral("Import an Individual Play File"));
    if (!chosen)
        return;
    c.rewriteBeforeLeaving();
    const auto readingFailed = [&] {
        c.prompts().msgBox(QStringLiteral("There was a problem reading your Play File ") + chosen->fileName +
                           QStringLiteral(".  Please check the filename and try again."));
    };
    const PlayFileTitle head = readPlayFileTitle(chosen->path);
    if (!head.status.ok()) {
        readingFailed();
        return;
    }
    const QString name = c.prompts().inputBox(QStringLiteral("OK to import the play into the current playbook file?"),
                                              QStringLiteral("Import Play"), head.title);
    if (name.isEmpty())
        return;
    // The name and every line are checked before anything is appended.
    const PlayImport imported = importPlay(chosen->path, c.view.playbookPath(), name, c.view.highestPlayNumber());
    switch (imported.outcome) {
    case PlayImportOutcome::Imported:
        break;
    case PlayImportOutcome::BadName:
        if (imported.nameCheck == PlayNameCheck::HasBar)
            c.prompts().msgBox(QStringLiteral("You cannot use the <|> symbol"), Mb::OK, QStringLiteral("Warning"));
        else if (imported.nameCheck == PlayNameCheck::HasComma)
            c.prompts().msgBox(QStringLiteral("You cannot use the <,> character"), Mb::OK, QStringLiteral("Warning"));
        return;
    case PlayImportOutcome::NoNumberLeft:
        c.prompts().msgBox(NoPlayNumberLeft);
        return;
    case PlayImportOutcome::Malformed:
    case PlayImportOutcome::Failed:
        readingFailed();
        return;
    }
    c.view.LoadPlaybookFile();
    ComboBox &plays = *c.view.Combo2[2];
    if (plays.ListCount() > 0)
        plays.setListIndex(plays.ListCount() - 1);
}

} // namespace

void menuOpenSituation_Click(App &app, int index)
{
    frmTeamsOpen *window = app.existing<frmTeamsOpen>();
    PlaybookView *view = playbookViewOf(window);
    if (!view || !window->playbookMode()) {
        app.prompts().msgBox(
            QStringLiteral("You must enter playbook mode by clicking the PLAYBOOK tab at the bottom of the screen"));
        return;
    }
    if (view->closeStyleSelector)
        view->closeStyleSelector();
    // Open, New and Import show another file's or the file's first play: a step with unsaved
    // changes is offered to be saved first, not dropped. Without a play step there is nothing
    // to store (a formation placed before the first play): the question would only end in
    // "Press <NEW> first", so the field's mark goes and the command goes on.
    if ((index == 0 || index == 2 || index == 5) && view->playDirty()) {
        if (!view->hasStepToStore()) {
            view->dropMarkWithoutStep();
        } else {
            const int answer = app.prompts().msgBox(QStringLiteral("Do you want to save changes to the current play?"),
                                                    Mb::YesNoCancel);
            if (answer == Answer::Cancel || (answer == Answer::Yes && !view->saveLoadedStep()))
                return;
        }
    }
    const FileCommand command{app, *window, *view};
    switch (index) {
    case 0: openCommand(command); break;
    case 1: saveAsCommand(command); break;
    case 2: newCommand(command); break;
    case 5: importCommand(command); break;
    case 6: exportCommand(command); break;
    default: break;
    }
}

void menuLineup_Click(App &app, int index)
{
    Mainmenu &main = app.mainmenu();
    frmTeamsOpen *window = app.existing<frmTeamsOpen>();
    switch (index) {
    case 4:
        main.GroupEdit3D1_Click(1, true);
        break;
    case 7: {
        MenuItem &names = *main.menuLineup[7];
        names.setChecked(!names.Checked());
        // The names are the Line Up tab's: on the Playbook tab they stood over the play shown and
        // took the presses meant for its symbols. The tab shows them again when it is entered.
        if (window && window->fieldLayoutShown()) {
            for (auto &box : window->lblFieldPosition)
                box->setVisible(names.Checked());
        }
        break;
    }
    case 8: {
        MenuItem &icons = *main.menuLineup[8];
        icons.setChecked(!icons.Checked());
        if (window) {
            for (auto &label : window->lblPlenk)
                label->setVisible(icons.Checked());
            if (PlaybookView *view = playbookViewOf(window))
                view->lblPlenk2->setVisible(icons.Checked());
        }
        break;
    }
    default:
        break;
    }
}

void menuFields_Click(App &app, int index)
{
    if (index != 1 && index != 2)
        return;
    frmTeamsOpen *window = app.existing<frmTeamsOpen>();
    if (!window)
        return;
    // The boxes, the markers and the home places of symbols 0 to 13 as the window was laid out.
    for (int r = 0; r <= 33; ++r)
        window->FieldPoints[std::size_t(r)] = window->FieldPointsSaved[std::size_t(r)];
    const QString file = index == 1 ? QStringLiteral("half.bmp") : QStringLiteral("full.bmp");
    if (frmTeamsOpen::fieldPicture(file, window->Image1->widget()->size()).isNull()) {
        app.prompts().msgBox(QStringLiteral("File not found ") + file);
        return;
    }
    window->showFieldPicture(file);
    window->repaint();
    // Sixteen boxes and sixteen symbols: the last box and the symbols from 16 on stay. On the
    // Playbook tab every symbol stays where the step shown puts it: sent home, they were stored
    // there by the next save, over the step's own places.
    PlaybookView *view = window->playbookMode() ? nullptr : playbookViewOf(window);
    const float sx = window->FieldScaleX, sy = window->FieldScaleY;
    for (int j = 0; j <= 15; ++j) {
        const auto &box = window->FieldPoints[std::size_t(j)];
        Label &position = *window->lblFieldPosition[std::size_t(j)];
        PassOver([&] { position.Move(qRound(box[1] * sx - position.Width() / 2.0), qRound(box[2] * sy)); });
        if (PictureBox *symbol = view ? view->playSymbol(j) : nullptr) {
            const auto &home = window->FieldPoints[std::size_t(j + 20)];
            PassOver([&] { symbol->Move(qRound(home[1] * sx), qRound(home[2] * sy)); });
        }
    }
    // The Line Up tab places its boxes by the side it shows, beside their symbols: the places
    // at load are the offence's, and put the boxes of a defence layout away from their marks.
    if (window->fieldLayoutShown())
        window->lblOfense_Change();
}

void installPlaybookMenus(App &app, PlaybookView &view)
{
    auto *demonstration = new PlaybookDemonstration(app, view);
    view.runDemonstration = [demonstration] { demonstration->lblPlenk_DblClick(0); };
    view.stopDemonstration = [demonstration] { demonstration->stop(); };
    view.editTitle = [demonstration] { demonstration->lblPlenk_DblClick(2); };
    frmTeamsOpen &window = windowOf(view);
    const auto hover = [&app, demonstration](int index) {
        return [&app, demonstration, index](int, int, int, int) {
            guardedRun(app, [&] { demonstration->lblPlenk_MouseMove(index); });
        };
    };
    window.lblPlenk[0]->onMouseMove = hover(0);
    window.lblPlenk[1]->onMouseMove = hover(1);
    view.lblPlenk2->onMouseMove = hover(2);

    wirePlaybookMenuItems(app);
}

void wirePlaybookMenuItems(App &app)
{
    PlaybookMenus &menus = app.record<PlaybookMenus>();
    if (menus.wired)
        return;
    menus.wired = true;
    Mainmenu &main = app.mainmenu();
    for (int k : {0, 1, 2, 5, 6})
        main.menuOpenSituation[std::size_t(k)]->onClick = [&app, k] {
            guardedRun(app, [&] { menuOpenSituation_Click(app, k); });
        };
    // "&Copy Existing Layout" is the line-up view's, which wires it to the same press.
    for (int k : {7, 8}) {
        main.menuLineup[std::size_t(k)]->onClick = [&app, k] { guardedRun(app, [&] { menuLineup_Click(app, k); }); };
        main.menuLineup[std::size_t(k)]->setChecked(true);
    }
    for (int k : {1, 2})
        main.menuFields[std::size_t(k)]->onClick = [&app, k] { guardedRun(app, [&] { menuFields_Click(app, k); }); };
}
