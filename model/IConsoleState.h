/*
 * Lets model objects ask which load phase is running and follow its start and end by signal.
 */
#pragma once

#include <QObject>

namespace Orvenna::Core {
class IConsoleLimits;
}

namespace OrvennaCore {

// Console-wide load state: session load, first defaults, snapshot recall.
class IConsoleState : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool initialDefaults() const = 0;
    virtual bool sessionLoading() const = 0;
    virtual bool snapshotLoading() const = 0;
    virtual void setSessionLoading(bool loading) = 0;
    virtual void applySessionDefaults() = 0;
    virtual void beginSnapshotLoad() = 0;
    virtual void endSnapshotLoad() = 0;
    // May return null.
    virtual Orvenna::Core::IConsoleLimits *consoleLimits() const = 0;

signals:
    void sessionLoadingStateChanged(bool loading);
    // A signal despite its imperative name: CoreObject connects its setDefaults slot to it, and
    // applySessionDefaults emits it.
    void setSessionDefaults();
    void snapshotLoadStarts();
    void snapshotLoadEnds();
};

} // namespace OrvennaCore
