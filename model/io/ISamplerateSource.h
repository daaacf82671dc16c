#pragma once

#include "model/io/SampleRate.h"

#include <QObject>

#include <memory>

namespace Orvenna::Core {

class ISessionData;

// The session's sample rate, kept in the session record.
class ISamplerateSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual SampleRate sampleRate() const = 0;
    // Writes a rate that differs into the bound record and announces it; nothing without a record.
    virtual void setSampleRate(SampleRate rate) = 0;
    // Binds the record, reads its rate and announces it; true when a record was bound.
    virtual bool setSessionData(std::shared_ptr<ISessionData> data) = 0;

signals:
    void sampleRateChanged(Orvenna::Core::SampleRate new_samplerate);
};

} // namespace Orvenna::Core
