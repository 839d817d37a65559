#pragma once
// Test guards: an environment variable or the preference arrays changed for
// one test and put back when it ends, so tests never leak into each other.

#include "core/globals.h"

#include <QByteArray>
#include <QtGlobal>

namespace fixture {

class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name_, value);
    }
    ~ScopedEnv()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

class ScopedPrefs {
public:
    ScopedPrefs() : pref_(gPref), prefS_(gPrefS) {}
    ~ScopedPrefs()
    {
        gPref = pref_;
        gPrefS = prefS_;
    }
    ScopedPrefs(const ScopedPrefs&) = delete;
    ScopedPrefs& operator=(const ScopedPrefs&) = delete;

private:
    decltype(gPref) pref_;
    decltype(gPrefS) prefS_;
};

} // namespace fixture
