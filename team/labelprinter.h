#pragma once

#include "platform/printsurface.h"

#include <memory>

// The printer the mailing labels go to, one record in the App: the system's default printer,
// made on first use, unless another surface was put here first (a PDF file, or the test
// recorder).
struct LabelPrinter {
    std::unique_ptr<PrintSurface> surface;
};
