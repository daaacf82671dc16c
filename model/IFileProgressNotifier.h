#pragma once

namespace Orvenna::Core {

// Told how a preset export or import proceeds.
class IFileProgressNotifier
{
public:
    enum ErrorCode : int
    {
        FileNotOpened = 0,
        InvalidFormat = 1,
    };

    virtual ~IFileProgressNotifier() = default;
    virtual void started() = 0;
    virtual void finished() = 0;
    // Percent, 0 .. 99.
    virtual void progress(int percent) = 0;
    virtual void error(int code) = 0;
};

} // namespace Orvenna::Core
