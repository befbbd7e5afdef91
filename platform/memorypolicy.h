#pragma once

// How the program's memory is handed back to the system. Called once, first thing in main().
//
// Memory the program frees is kept for its next use, up to 32 MB, and blocks below 8 MB come
// from that reused memory rather than from memory mapped for them alone. A report compile
// frees and asks again for a few megabytes every time; on a virtual machine each page of
// fresh memory costs a fault of several microseconds, which for a small team's report came to
// a twentieth of its time. Left to itself the allocator decides this from the sizes it has
// seen, so the same compile ran faster or slower with what ran before it.
void KeepFreedMemoryForReuse();
