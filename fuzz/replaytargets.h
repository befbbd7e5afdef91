#pragma once

#include <QList>
#include <cstddef>
#include <cstdint>

// A fuzz target as the replay calls it: its LLVMFuzzerTestOneInput, renamed for the replay build.
struct FuzzTarget {
    const char *name;
    int (*run)(const uint8_t *data, size_t size);
};

// Every target, from the table the build writes.
QList<FuzzTarget> fuzzTargets();
