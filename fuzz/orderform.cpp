// order.inf, the order form's saved fields.
#include "fuzz/fuzzsupport.h"
#include "ordering/orderformfile.h"

// Runs both directions: the fields read from the input go straight into building the form's lines,
// whose result is dropped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzScratch scratch;
    const QString path = scratch.write(OrderFormFile::fileName(), fuzzInput(data, size));
    const OrderFormRead read = OrderFormFile::read(path);
    OrderFormFile::lines(read.fields);
    return 0;
}
