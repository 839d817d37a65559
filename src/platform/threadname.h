#pragma once
// Names the calling thread as debuggers and /proc show it (at most 15
// bytes), for threads that Qt does not name itself.

namespace Platform {

void nameThisThread(const char* name);

} // namespace Platform
