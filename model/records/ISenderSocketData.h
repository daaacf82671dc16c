/*
 * Gives abstract access to the persisted input settings of a sender socket, one value at a time.
 * The socket id has no setter, so for users of this interface a record stays with its socket.
 */
#pragma once

#include <QtGlobal>

namespace OrvennaCore {

// The stored input settings of one sender socket in one snapshot.
class ISenderSocketData
{
public:
    virtual ~ISenderSocketData() = default;

    virtual quint64 socketId() const = 0;
    virtual bool phantomPower() const = 0;
    virtual void setPhantomPower(bool phantomPower) = 0;
    virtual float trim() const = 0;
    virtual void setTrim(float trim) = 0;
    // Kept apart from trim(), so a caller sets the two values separately.
    virtual float gain() const = 0;
    virtual void setGain(float gain) = 0;
    virtual bool sampleRateConvert() const = 0;
    virtual void setSampleRateConvert(bool sampleRateConvert) = 0;
    virtual int frequency() const = 0;
    virtual void setFrequency(int frequency) = 0;
    virtual bool padEnabled() const = 0;
    virtual void setPadEnabled(bool padEnabled) = 0;
    virtual bool socketSwitchedToMic() const = 0;
    virtual void setSocketSwitchedToMic(bool socketSwitchedToMic) = 0;
};

} // namespace OrvennaCore
