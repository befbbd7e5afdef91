#include "printing/pagesetupfile.h"

#include "printing/pagesetup.h"

bool PageSetupFile::read(const QString &, PageSetup &)
{
    return false;
}

bool PageSetupFile::write(const QString &, const PageSetup &)
{
    return false;
}
