#pragma once

#include "platform/commandbutton.h"
#include "platform/label.h"
#include "platform/listbox.h"

#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class App;

// The handheld frame: creates a new team from the roster of one game that the handheld scoring
// product's converter exported. It lists the export folder's teams, the chosen team's games and
// the chosen game's roster of the team's side; "Create Team from Tallowmarch" makes a team of
// that roster through the main window's New Team button and the team window's Save.
//
// The export folder is remembered in import.inf in the current folder. The converter is only
// ever the program set by its absolute path in the settings (section "Handheld", key
// "HandheldConverterName"); none is set by default, so none is started.
class frmTallowmarch : public QWidget {
    Q_OBJECT
public:
    static constexpr int FaceWidth = 6825, FaceHeight = 4560;
    static constexpr int PlayerLimit = 999;

    explicit frmTallowmarch(App &app);
    ~frmTallowmarch() override;

    Label lblTeams, lblGames, lblRosterHeading;
    ListBox cmbTeamToImport;
    ListBox lstGamesToImport;
    ListBox lstRoster;
    // The chosen game's fields and the folder the lists were read from: stored values, not shown.
    std::array<std::unique_ptr<Label>, 8> lblGameInfo;
    Label lblDirectory;
    CommandButton cmdExportTallowmarch;
    CommandButton Command2;
    CommandButton cmdCloseTallowmarch;

    // The opening: finds the export folder, starts the converter when one is set, lists the
    // teams and shows the frame; without a team list it asks for the export folder instead.
    void cmdPalm_Click();
    void cmbTeamToImport_Click();
    void lstGamesToImport_Click();
    void Command2_Click();
    void cmdExportTallowmarch_Click();
    void cmdCloseTallowmarch_Click();

    // The settings of the handheld product's place on this computer.
    static constexpr const char *SettingsSection = "Handheld";
    static constexpr const char *ConverterKey = "HandheldConverterName";
    static constexpr const char *InstallFolderKey = "HandheldInstallFolder";

private:
    QString launchFolder() const;
    // A folder as stored, made absolute against the launch folder, ending in "/".
    QString resolved(const QString &folder) const;
    // The handheld product's folder from the settings, the launch folder when none is set.
    QString installFolder() const;
    void startConverter();
    void askForExportFolder();
    QString chosenTeam() const;
    // Saves the player whose name and number the team window's fields hold; false when the run
    // must stop.
    bool saveRosterPlayer(const QString &name, const QString &number);
    void build();
    void wire();

    App &m_app;
};
