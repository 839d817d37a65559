#pragma once
// Peak resident memory of this process in megabytes.
double peakMemoryMB();
