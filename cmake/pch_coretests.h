// Precompiled for the tests of the libraries below the windows.
#pragma once

#include "cmake/pch_core.h"

#include <QTemporaryDir>
#include <QTest>
