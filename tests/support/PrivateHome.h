#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// Test executables run side by side: each gets a home folder of its own, so that the autosave session
// under the test-mode data folder and its lock are never another process's.
inline void usePrivateHome()
{
    static QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
}
