#include "printing/pagesetup.h"

#include "platform/numtext.h"

double PageSetup::marginInches(int side) const
{
    return NumText::Val(Margins[side]);
}
