#pragma once

#include "import/delimitedplayerfile.h"
#include "platform/checkbox.h"
#include "platform/commandbutton.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/optionbutton.h"
#include "platform/optiongroup.h"
#include "platform/panel.h"

#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class App;
class frmTeamsOpen;

// The import dialog "Import": lists the players of another team file or of a comma- or
// TAB-separated roster, shows the selected one's fields, and hands one player or all of them to
// the team window, which saves them as if typed (its Save button, SavePlayerRecord). Modeless;
// importing hides it, Cancel (Close) unloads it.
class frmImport : public QWidget {
    Q_OBJECT
public:
    static constexpr int FaceWidth = 7800, FaceHeight = 6600;
    // The import's own limit; the team window's Add allows more.
    static constexpr int PlayerLimit = 100;
    static constexpr int EntryCount = DelimitedPlayerFile::EntryCount;

    explicit frmImport(App &app);
    ~frmImport() override;

    OptionGroup sourceGroup;
    // 0 "Comma Separated", 1 "Tab Separated", 2 "Brindlecap Team".
    std::array<std::unique_ptr<OptionButton>, 3> optImport;
    CheckBox chkName, chkskip1;
    Label lblFile, lblOpenFile, lblSelect;
    ListBox lstNewPlayers;
    Frame fraFields;
    std::array<std::unique_ptr<Label>, EntryCount> lblImport;     // values; 9 and 16 not placed
    std::array<std::unique_ptr<Label>, EntryCount> lblImportName; // captions
    std::array<std::unique_ptr<Label>, 2> lblCareer1;             // hidden career holders
    CommandButton cmdBrowse;
    // 0 "Import Player", 1 "Cancel" (then "Close"), 2 "Import All".
    std::array<std::unique_ptr<CommandButton>, 3> cmdImport;
    CommandButton Command1;
    Panel panelStatus;
    Label lblStatus;

    void optImport_Click(int index);
    void cmdBrowse_Click();
    void lstNewPlayers_Click();
    void lstNewPlayers_DblClick();
    void cmdImport_Click(int index);
    void Command1_Click();

    // The column number an entry's player field reads (0 to 16), NoColumn for none.
    int columnOf(int entry) const;

private:
    enum class ImportResult { Imported, LimitReached, NoWindow, Kept };
    // With `askAboutNewPlayer`, an unsaved new player in the team window is asked about first.
    ImportResult importSelected(bool askAboutNewPlayer = true);
    // Whether the entry shown gives the player a name (blanks alone are none).
    bool shownPlayerHasName() const;
    void importAll();
    void fillCareerGrid(frmTeamsOpen &w);
    // Lists a comma- or TAB-separated file under the options shown; false, with the problem
    // message, when it could not be read whole.
    bool listDelimited(const QString &path);
    // Lists the shown roster file again after an option changed.
    void relistDelimited();
    void showCaptions();
    bool teamSource() const { return optImport[2]->Value(); }
    DelimitedPlayerFile::Source delimitedSource() const;
    void problem(const QString &text);
    void build();
    void wire();

    App &m_app;
    DelimitedPlayerFile::Layout m_layout = DelimitedPlayerFile::Layout::standard();
    QString m_stem;
    // The separator the list was made with; none for a team file or an empty list.
    std::optional<DelimitedPlayerFile::Source> m_listedDelimited;
};

// Wires the team window's Import button to the dialog.
void installImportSubsystem(App &app);
