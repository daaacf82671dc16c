#pragma once

#include <QObject>

namespace Orvenna::Core::Limits {

// Milliseconds.
struct TapTempo
{
    static constexpr int minimum = 10;
    static constexpr int maximum = 5000;
};

} // namespace Orvenna::Core::Limits

namespace OrvennaCore {

// The session's tap tempo and its switch, stored in the session record.
class ISessionTapTempo : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // 0 without a record.
    virtual int globalTapTempo() const = 0;
    // Clamps to Limits::TapTempo; stores and announces only a change. Ignored without a record.
    virtual void setGlobalTapTempo(int milliseconds) = 0;
    // False without a record.
    virtual bool globalTapTempoEnabled() const = 0;
    virtual void setGlobalTapTempoEnabled(bool enabled) = 0;

signals:
    void globalTapTempoChanged();
    void globalTapTempoEnabledChanged();
};

} // namespace OrvennaCore
