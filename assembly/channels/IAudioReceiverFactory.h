/*
 * Defines the interface through which channel assembly gets its audio receivers, in a stereo and a
 * three-way form. The caller supplies one meter per socket, a name source for the sockets and the
 * scope their data belongs to. Input channels ask for the stereo form and solo channels for the
 * three-way one, passing in halves of their input block's meter.
 */
#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace OrvennaCore {

class IAudioReceiver;
class IInternalSocketInfo;
class IMeter;
class LCRReceiver;

// Makes audio receivers over new internal receiver sockets.
class IAudioReceiverFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Sockets at <address>/leftsource and <address>/rightsource.
    virtual IAudioReceiver *createStereoReceiver(const QString &address, int socketKind,
                                                 IInternalSocketInfo *nameSource, int dataScope,
                                                 std::shared_ptr<IMeter> leftMeter,
                                                 std::shared_ptr<IMeter> rightMeter, QObject *parent) = 0;
    // The two above and <address>/centersource.
    virtual LCRReceiver *createLcrReceiver(const QString &address, int socketKind,
                                           IInternalSocketInfo *nameSource, int dataScope,
                                           std::shared_ptr<IMeter> leftMeter,
                                           std::shared_ptr<IMeter> rightMeter,
                                           std::shared_ptr<IMeter> centreMeter, QObject *parent) = 0;
};

} // namespace OrvennaCore
