#pragma once

#include <QString>

#include <memory>

namespace OrvennaCore {
class IInternalSocketInfo;
class IMeter;
} // namespace OrvennaCore

namespace Orvenna::Core {

class IAudioSource;
class ILcrAudioSource;

// Makes the sources of block outputs over new internal sender sockets; the caller owns them.
class IAudioSourceFactory
{
public:
    virtual ~IAudioSourceFactory() = default;

    // Senders at <address>/left and <address>/right.
    virtual std::unique_ptr<IAudioSource> createStereoSource(const QString &address, int socketKind,
                                                             OrvennaCore::IInternalSocketInfo *nameSource,
                                                             std::shared_ptr<OrvennaCore::IMeter> leftMeter,
                                                             std::shared_ptr<OrvennaCore::IMeter> rightMeter,
                                                             int dataScope) = 0;
    // The two above and <address>/center.
    virtual std::unique_ptr<ILcrAudioSource> createLcrSource(const QString &address, int socketKind,
                                                             OrvennaCore::IInternalSocketInfo *nameSource,
                                                             std::shared_ptr<OrvennaCore::IMeter> leftMeter,
                                                             std::shared_ptr<OrvennaCore::IMeter> rightMeter,
                                                             std::shared_ptr<OrvennaCore::IMeter> centreMeter,
                                                             int dataScope) = 0;
};

} // namespace Orvenna::Core
