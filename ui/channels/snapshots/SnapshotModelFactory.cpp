/*
 * Builds a SnapshotModel and keeps it fed by signals: a new record gets a detail and a row, a
 * removed one loses its row, and the start of loading empties the model. The model starts empty,
 * so only records announced after create() are listed. The session is dereferenced at once and
 * must not be null.
 */
#include "ui/channels/snapshots/SnapshotModelFactory.h"

#include "ui/channels/snapshots/SnapshotDetail.h"
#include "ui/channels/snapshots/SnapshotDetailFactory.h"
#include "ui/channels/snapshots/SnapshotModel.h"

#include "assembly/session/ISession.h"
#include "model/records/ISnapshotData.h"
#include "model/records/ISnapshotDataList.h"

namespace UserInterface {

SnapshotModelFactory::SnapshotModelFactory(std::shared_ptr<SnapshotDetailFactory> detailFactory,
                                           QObject *parent)
    : QObject(parent), m_detailFactory(std::move(detailFactory))
{}

SnapshotModel *SnapshotModelFactory::create(OrvennaCore::ISession *session, QObject *parent)
{
    OrvennaCore::ISnapshotDataList *snapshots = session->snapshotDataList();
    auto *model = new SnapshotModel(snapshots, parent);
    // A local copy lets the handler below hold the detail factory itself instead of this object,
    // so the model can go on adding rows after the model factory is gone.
    const std::shared_ptr<SnapshotDetailFactory> detailFactory = m_detailFactory;

    // The model is the context of each connection: it may go before the list or the session.
    // The details share its parent, so that they outlive their rows.
    connect(snapshots, &OrvennaCore::ISnapshotDataList::snapshotDataAdded, model,
            [model, parent, detailFactory](std::weak_ptr<OrvennaCore::ISnapshotData> data) {
                model->insertDetail(static_cast<SnapshotDetail *>(detailFactory->create(data, parent)));
            });
    connect(snapshots, &OrvennaCore::ISnapshotDataList::snapshotDataRemoved, model,
            [model](std::weak_ptr<OrvennaCore::ISnapshotData> data) {
                // The number is the only key from a record to its row, so the record must still be
                // alive when its removal is announced.
                if (const auto record = data.lock())
                    model->removeRow(model->rowOfNumber(record->number()));
            });
    connect(session, &OrvennaCore::ISession::sessionLoadingStateChanged, model, [model](bool isLoading) {
        if (isLoading)
            model->reset();
    });
    return model;
}

} // namespace UserInterface
