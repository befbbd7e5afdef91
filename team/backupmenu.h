#pragma once

class App;

// The File menu's "Backup Team" commands: 0 and 1 copy a chosen team's files into a folder
// picked in the folder dialog, 2 into a folder whose path the user types (offered again next
// time), 3 restores a chosen backup into the data folder. They record nothing and do not open
// the restored team. The restore first closes the open team as File > Close Team does, and
// ends there when the team stays open (Cancel at its save question, unsaved game changes).
// A reported failure starts the command over; other indexes do nothing.
void menuBackupA_Click(App &app, int index);
