#include "platform/loosethreads.h"

#include "platform/threadname.h"

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace Platform::LooseThreads {
namespace {

struct Entry {
    std::thread thread;
    bool returned = false;
};

struct Registry {
    std::mutex mutex;
    std::condition_variable returned;
    std::unordered_map<Id, Entry> threads;
    Id next = 0;
    std::atomic<bool> ending{false};
};

// Never destroyed: a thread still stuck when the process ends may yet
// reach it.
Registry& registry()
{
    static Registry* const r = new Registry;
    return *r;
}

// Threads that have returned leave the registry; joining them waits only
// for their thread-local clean-up. Called under the registry's lock.
void takeReturned(Registry& r, std::vector<std::thread>& out)
{
    for (auto it = r.threads.begin(); it != r.threads.end();) {
        if (it->second.returned) {
            out.push_back(std::move(it->second.thread));
            it = r.threads.erase(it);
        } else {
            ++it;
        }
    }
}

void joinAll(std::vector<std::thread>& threads)
{
    for (std::thread& t : threads) {
        if (t.joinable())
            t.join();
    }
}

} // namespace

Id start(const char* name, std::function<void()> work)
{
    Registry& r = registry();
    std::vector<std::thread> reaped;
    Id id = 0;
    {
        const std::lock_guard<std::mutex> lock(r.mutex);
        if (r.ending.load())
            return 0;
        takeReturned(r, reaped);
        id = ++r.next;
        try {
            // Made under the lock: the thread marks its end under it too,
            // so it always finds its entry.
            r.threads[id].thread = std::thread([&r, id, name, work = std::move(work)] {
                nameThisThread(name);
                try {
                    work();
                } catch (...) {
                    // Loose work reports through its own channels, if at all.
                }
                const std::lock_guard<std::mutex> lock(r.mutex);
                const auto it = r.threads.find(id);
                if (it != r.threads.end())
                    it->second.returned = true;
                r.returned.notify_all();
            });
        } catch (const std::system_error&) {
            r.threads.erase(id);
            id = 0;
        }
    }
    joinAll(reaped);
    return id;
}

void join(Id id)
{
    if (id == 0)
        return;
    Registry& r = registry();
    std::thread thread;
    {
        std::unique_lock<std::mutex> lock(r.mutex);
        r.returned.wait(lock, [&] {
            const auto it = r.threads.find(id);
            return it == r.threads.end() || it->second.returned;
        });
        const auto it = r.threads.find(id);
        if (it == r.threads.end())
            return;   // reaped by another caller meanwhile
        thread = std::move(it->second.thread);
        r.threads.erase(it);
    }
    if (thread.joinable())
        thread.join();
}

const std::atomic<bool>& ending()
{
    return registry().ending;
}

bool settle(std::chrono::milliseconds patience)
{
    Registry& r = registry();
    std::vector<std::thread> reaped;
    bool none = false;
    {
        std::unique_lock<std::mutex> lock(r.mutex);
        r.ending = true;
        r.returned.wait_for(lock, patience, [&] {
            for (const auto& [id, entry] : r.threads) {
                if (!entry.returned)
                    return false;
            }
            return true;
        });
        takeReturned(r, reaped);
        none = r.threads.empty();
    }
    joinAll(reaped);
    return none;
}

void endNow(int status)
{
    std::fflush(nullptr);
    ::_exit(status);
}

int finish(int status, std::chrono::milliseconds patience)
{
    if (!settle(patience))
        endNow(status);
    return status;
}

} // namespace Platform::LooseThreads
