#pragma once

class App;
class PrintSurface;

// The print preview window as the report print engine uses it: a page picture that takes the
// printer's drawing commands, shown modally one page at a time.
class PreviewTarget {
public:
    virtual ~PreviewTarget() = default;
    // Clears the picture, gives it the printer's page and printable sizes, and sizes the
    // window to the screen, centred over the main window. Nothing is shown yet.
    virtual void PreparePreviewPage() = 0;
    // The picture the engine draws into.
    virtual PrintSurface &picture() = 0;
    // Shows the page drawn so far and waits: true for "Next", false for "Cancel" (or the
    // close box). The picture is cleared afterwards.
    virtual bool showPage() = 0;
};

// The App's preview window, made on first use.
PreviewTarget &ThePreview(App &app);
