#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace Orvenna::Core {

// Carries the progress of one session load to the user interface and holds
// the actions that run once the load is over, when the context is destroyed.
class SessionLoadContext : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<void()>;

    explicit SessionLoadContext(QObject *parent = nullptr);
    // Runs every deferred action once, in the order added.
    ~SessionLoadContext() override;

    void setTotal(ushort total);
    void reportProgress(ushort current);
    void finishPreLoading();
    // An empty action is ignored.
    void addDeferredAction(Action action);

signals:
    void snapshotPreLoadingProgress(int current, int total);
    void snapshotPreLoadingFinished();

private:
    ushort m_total = 0;
    std::vector<Action> m_deferredActions;
};

} // namespace Orvenna::Core
