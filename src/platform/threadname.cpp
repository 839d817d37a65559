/*
 * Names the calling thread through pthread_setname_np, discarding its return value.
 */
#include "platform/threadname.h"

#include <pthread.h>

namespace Platform {

void nameThisThread(const char* name)
{
    pthread_setname_np(pthread_self(), name);
}

} // namespace Platform
