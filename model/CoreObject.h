#pragma once

#include <QObject>

#include <atomic>

namespace OrvennaCore {

class IConsoleState;

// Base of every console-model entity.
class CoreObject : public QObject
{
    Q_OBJECT
public:
    CoreObject(IConsoleState *consoleState, int dataScope, QObject *parent = nullptr);

    virtual int dataScope() const;
    virtual bool isSafeEnabled() const;
    virtual void setSafeEnabled(bool safe);

    // Setters pass this as their force flag, so the first defaults reach every observer.
    bool consoleApplyingInitialDefaults() const;

    IConsoleState *consoleState() const { return m_consoleState; }

public slots:
    virtual void setDefaults();

signals:
    void safeEnabledChanged();

private:
    IConsoleState *m_consoleState;
    int m_dataScope;
    std::atomic<bool> m_safe{false};
};

} // namespace OrvennaCore
