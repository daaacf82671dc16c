#pragma once

#include "recall/snapshots/ISnapshotManager.h"

#include <QFuture>

#include <atomic>
#include <memory>
#include <vector>

namespace Orvenna::Core {
class ICrossfadeManager;
}

namespace OrvennaCore {

class ISession;
class ISnapshotContext;
class ISnapshotCreator;
class ISnapshotDataList;
class ISnapshotDataLoader;
class ISnapshotDataProviderFactory;
class ISnapshotRepository;
class MultiEditSnapshotModel;
class SnapshotState;
class SnapshotUndoStack;

// Recalls one snapshot at a time on Qt's global thread pool; everything else runs on the caller's
// thread, normally the GUI thread. A new recall cancels the one still running and waits for it.
class SnapshotManager : public ISnapshotManager
{
    Q_OBJECT
    Q_PROPERTY(bool hasNextSnapshot READ hasNextSnapshot NOTIFY hasNextSnapshotChanged)
    Q_PROPERTY(bool hasPreviousSnapshot READ hasPreviousSnapshot NOTIFY hasPreviousSnapshotChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool editCurrent READ editCurrent WRITE setEditCurrent NOTIFY editCurrentChanged)
    Q_PROPERTY(
        QObject *multiEditSnapshotModel READ multiEditSnapshotModel NOTIFY multiEditSnapshotModelChanged)
    Q_PROPERTY(QObject *snapshotUndoStack READ snapshotUndoStack CONSTANT)
    Q_PROPERTY(bool multiEditActive READ multiEditActive NOTIFY multiEditActiveChanged)
public:
    SnapshotManager(std::shared_ptr<ISnapshotRepository> snapshotRepository,
                    std::shared_ptr<ISnapshotDataLoader> dataLoader, ISession *session,
                    ISnapshotDataProviderFactory *providerFactory, std::shared_ptr<ISnapshotCreator> creator,
                    SnapshotState *snapshotState,
                    std::shared_ptr<Orvenna::Core::ICrossfadeManager> crossfadeManager,
                    QObject *parent = nullptr);
    // Waits for a running recall; a running multi-edit is dropped without its end steps.
    ~SnapshotManager() override;

    int snapshotCount() const override;
    int currentSnapshotNumber() const override;
    QString snapshotName(ushort number) const override;
    void load(ushort number, bool keepValues, std::shared_ptr<void> keepAlive) override;
    Q_INVOKABLE void loadSnapshot(ushort snapshot_number) override;
    Q_INVOKABLE void loadNextSnapshot() override;
    Q_INVOKABLE void loadPreviousSnapshot() override;
    Q_INVOKABLE void updateSnapshot(ushort snapshot_number) override;
    Q_INVOKABLE void deleteSnapshot(ushort number) override;
    Q_INVOKABLE void renameSnapshot(ushort snapshot_number, const QString &new_name) override;
    Q_INVOKABLE int createSnapshot(int after_snapshot_number = -1) override;
    int createSnapshotWithoutRecall(int afterSnapshotNumber) override;
    Q_INVOKABLE void saveSnapshot(int number, bool emitSingleSavedSignal = true);
    Q_INVOKABLE void undoSnapshotLoad() override;
    Q_INVOKABLE void redoSnapshotLoad();
    void reset() override;
    void addSnapshotAwareRepository(std::shared_ptr<ISnapshotAwareRepository> repository) override;
    void addSnapshotLoadObserver(std::shared_ptr<Orvenna::Core::ISnapshotLoadObserver> observer) override;
    void waitForLoadFinished() override;
    // In registration order.
    const std::vector<std::shared_ptr<ISnapshotAwareRepository>> &snapshotAwareRepositories() const
    {
        return m_repositories;
    }
    const std::vector<std::shared_ptr<Orvenna::Core::ISnapshotLoadObserver>> &snapshotLoadObservers() const
    {
        return m_loadObservers;
    }

    Q_INVOKABLE void beginMultiEdit();
    Q_INVOKABLE void endMultiEdit(bool save_changes);
    Q_INVOKABLE void addSnapshotToMultiEdit(int number);
    Q_INVOKABLE void removeSnapshotFromMultiEdit(int number);
    Q_INVOKABLE void addAllSnapshotsToMultiEdit();

    bool hasNextSnapshot() const;
    bool hasPreviousSnapshot() const;
    bool loading() const;
    bool editCurrent() const;
    void setEditCurrent(bool editCurrent);
    QObject *multiEditSnapshotModel() const;
    QObject *snapshotUndoStack() const;
    bool multiEditActive() const;

signals:
    void hasNextSnapshotChanged();
    void hasPreviousSnapshotChanged();
    void loadingChanged();
    void snapshotSaved(const QString &snapshotName);
    void multipleSnapshotsSaved(int amount);
    void multiEditSnapshotModelChanged();
    void multiEditActiveChanged();
    void editCurrentChanged();

private slots:
    void setAutosaveState(bool set_on);

private:
    // Present while a multi-edit runs; its destruction ends the multi-edit.
    struct MultiEditSession
    {
        SnapshotManager *manager;
        ISession *session;
        bool saveChanges = false;
        ~MultiEditSession();
    };

    ISnapshotDataList *dataList() const;
    ISnapshotContext *find(int number) const;
    // False, with a warning, while a session load is under way.
    bool recallAllowed() const;
    void runLoad(ISnapshotContext *context, bool keepValues, bool keepUnsavedFlag);
    // Recalls the neighbour in the undo history, keeping its unsaved values; nothing while loading.
    void stepThroughHistory(bool (SnapshotUndoStack::*canStep)() const, int (SnapshotUndoStack::*step)());
    // Attaches or detaches one snapshot's records when the multi-edit model accepts the change.
    void changeMultiEdit(int number, bool (MultiEditSnapshotModel::*change)(ISnapshotContext *),
                         void (ISnapshotDataLoader::*apply)(quint64));
    void saveContext(ISnapshotContext &context, bool emitSingleSavedSignal);
    void endActiveMultiEdit();
    void finishMultiEdit(bool saveChanges);
    // Makes a snapshot from the live values and, when asked, recalls it; its number, or -1.
    int create(int afterSnapshotNumber, bool recall);
    // Moves the snapshots above an unused number back down after a failed creation.
    void closeRoom(int number);
    void setLoading(bool loading);

    const std::shared_ptr<ISnapshotRepository> m_snapshotRepository;
    const std::shared_ptr<ISnapshotDataLoader> m_dataLoader;
    ISession *const m_session;
    ISnapshotDataProviderFactory *const m_providerFactory;
    const std::shared_ptr<ISnapshotCreator> m_creator;
    SnapshotState *const m_snapshotState;
    const std::shared_ptr<Orvenna::Core::ICrossfadeManager> m_crossfadeManager;
    std::atomic<bool> m_loading{false};
    QFuture<void> m_lastLoad;
    std::vector<std::shared_ptr<ISnapshotAwareRepository>> m_repositories;
    std::vector<std::shared_ptr<Orvenna::Core::ISnapshotLoadObserver>> m_loadObservers;
    MultiEditSnapshotModel *const m_multiEditModel;
    std::unique_ptr<MultiEditSession> m_multiEdit;
    SnapshotUndoStack *const m_undoStack;
    std::atomic<bool> m_undoOrRedoInProgress{false};
    bool m_editCurrent = false;
};

} // namespace OrvennaCore
