/*
 * Reads this process's peak resident size through getrusage, in megabytes.
 */
#include "peakmemory.h"

#include <sys/resource.h>

double peakMemoryMB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;   // kilobytes on Linux
}
