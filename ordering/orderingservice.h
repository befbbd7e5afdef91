#pragma once

class App;

// The order form behind the shell's order port (the Help menus' "&Order Form" and the Window
// menu's entry), and the main window's "&Technical Support Line".
void installOrderingSubsystem(App &app);

// "&Technical Support Line": the support text, then the support pages in the browser.
void menuTechnical_Click(App &app);
// "&Order Form": the order form, modal; returns once it is closed. With the form already open
// it is brought back to the front instead.
void menuOrderInfo_Click(App &app);
