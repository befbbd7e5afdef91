#pragma once

class frmListbox;

// The stat viewer's web page and e-mail commands. The web pages stand above the viewer, so the
// viewer reaches them through this port, which the web subsystem provides
// (installWebSubsystem). Each command works on the viewer it is given.
class WebPagesPort {
public:
    virtual ~WebPagesPort() = default;
    // 0 "Make HTML Files": the report shown as one page file; 1 "Make Website".
    virtual void mnuWebsite_Click(frmListbox &viewer, int index) = 0;
    // "Email a Copy of this Report".
    virtual void mnuEmail_Click(frmListbox &viewer) = 0;
};
