// Stand-in for the print preview window until it lands.
#include "platform/recordersurface.h"
#include "printing/previewtarget.h"
#include "shell/app.h"

namespace {
struct StubPreview : PreviewTarget {
    RecorderSurface surface;
    void PreparePreviewPage() override {}
    PrintSurface &picture() override { return surface; }
    bool showPage() override { return true; }
};
} // namespace

PreviewTarget &ThePreview(App &app)
{
    return app.record<StubPreview>();
}
