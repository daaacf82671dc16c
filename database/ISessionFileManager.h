#pragma once

#include <QUrl>

#include <future>
#include <string>

namespace Orvenna {
namespace Database {

// The life cycle of the live session file: open, clean start, load and save.
class ISessionFileManager
{
public:
    // True when the file must not be loaded.
    virtual bool isInvalidSessionFile(const QUrl &url) = 0;
    virtual std::future<void> saveSession(const QUrl &target) = 0;
    virtual std::future<void> loadSessionFile(const std::string &localPath) = 0;
    virtual std::future<void> openSession(bool clean) = 0;
    // Closes the autosave file without writing and moves it (with its journal) aside under a
    // dated name in the session directory; answers that path, "" when there was no file.
    virtual std::future<std::string> keepAutosave() = 0;

protected:
    ~ISessionFileManager() = default;
};

} // namespace Database
} // namespace Orvenna
