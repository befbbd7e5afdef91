// Precompiled for the tests that drive windows.
#pragma once

#include "cmake/pch_widgets.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include "testapp.h"
