// The viewer's merge: not built yet, its handlers do nothing.

#include "reports/frmlistbox.h"

void frmListbox::MergeLeagueStats() {}
