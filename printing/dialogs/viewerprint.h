#pragma once

class App;
class PrintSelectionPort;
class ViewerPrintPort;

// The print-selection dialog as the team window reaches it (its careers face).
PrintSelectionPort &PrintSelectionService(App &app);

// The stat viewer's print commands. Each prepares the shared print state and presses the main
// window's print button, which prints the page the viewer shows; the series commands press it
// once per report, with the held-page notice muted and the page break as they need it.
ViewerPrintPort &ViewerPrintService(App &app);
